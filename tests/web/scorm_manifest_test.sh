#!/usr/bin/env bash
# The SCORM packages tools/web writes, opened as a platform opens them: each
# zip unpacked, its imsmanifest.xml at the root well-formed XML (xmllint
# too, where it is installed) with the elements of its edition (SCORM 1.2:
# the schema version, the imscp_rootv1p1p2 and adlcp_rootv1p2 namespaces, a
# SCO with its mastery score of 50; SCORM 2004 4th Edition: its schema
# version as Moodle reads it, the imscp_v1p1, adlcp_v1p3 and imsss
# namespaces, a SCO with a scaled passing score of 0.5), one organization
# and one item pointing at one resource, index.html, which lists every file
# of the zip (the manifest aside) while every file it lists is there; and
# the site's files in it as the site has them. Skipped (status 77) without
# the packages or python3.
# Usage: scorm_manifest_test.sh PACKAGES_DIR SITE_DIR
set -u
packages=${1:?usage: scorm_manifest_test.sh PACKAGES_DIR SITE_DIR} site=${2:?}
command -v python3 >/dev/null 2>&1 || { echo "SKIP: python3 is not installed"; exit 77; }
for edition in scorm12 scorm2004; do
  [ -f "$packages/vuridi-rezuruz-$edition.zip" ] ||
    { echo "SKIP: no $packages/vuridi-rezuruz-$edition.zip (tools/web --no-serve)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
for edition in scorm12 scorm2004; do
  dir="$work/$edition"
  mkdir -p "$dir"
  (cd "$dir" && cmake -E tar xf "$packages/vuridi-rezuruz-$edition.zip") || { echo "FAIL $edition: the zip does not unpack"; fail=1; continue; }
  (cd "$dir" && cmake -E tar tf "$packages/vuridi-rezuruz-$edition.zip") >"$work/$edition.list"
  if command -v xmllint >/dev/null 2>&1; then
    xmllint --noout "$dir/imsmanifest.xml" || { echo "FAIL $edition: xmllint refuses imsmanifest.xml"; fail=1; }
  fi
  python3 - "$edition" "$dir" "$work/$edition.list" "$site" <<'PY' || fail=1
import filecmp, os, sys
import xml.etree.ElementTree as ET

edition, root_dir, listing, site = sys.argv[1:]
faults = []
def check(ok, what):
    if not ok:
        faults.append(what)

if edition == "scorm12":
    CP = "http://www.imsproject.org/xsd/imscp_rootv1p1p2"
    ADLCP = "http://www.adlnet.org/xsd/adlcp_rootv1p2"
    version, scorm_type = "1.2", "scormtype"
else:
    CP = "http://www.imsglobal.org/xsd/imscp_v1p1"
    ADLCP = "http://www.adlnet.org/xsd/adlcp_v1p3"
    IMSSS = "http://www.imsglobal.org/xsd/imsss"
    version, scorm_type = "2004 4th Edition", "scormType"
q = lambda ns, tag: "{%s}%s" % (ns, tag)

in_zip = [l.strip() for l in open(listing) if l.strip() and not l.strip().endswith("/")]
check("imsmanifest.xml" in in_zip, "no imsmanifest.xml at the zip's root")
try:
    tree = ET.parse(os.path.join(root_dir, "imsmanifest.xml"))
except ET.ParseError as e:
    print("FAIL %s: imsmanifest.xml is not well-formed: %s" % (edition, e))
    sys.exit(1)
m = tree.getroot()
check(m.tag == q(CP, "manifest"), "the root is %s, not the manifest of %s" % (m.tag, CP))
raw = open(os.path.join(root_dir, "imsmanifest.xml"), encoding="utf-8").read()
check('xmlns:adlcp="%s"' % ADLCP in raw, "no adlcp namespace %s" % ADLCP)
if edition == "scorm2004":
    check('xmlns:imsss="%s"' % IMSSS in raw, "no imsss namespace")
check(m.findtext(q(CP, "metadata") + "/" + q(CP, "schema")) == "ADL SCORM", "schema is not ADL SCORM")
check(m.findtext(q(CP, "metadata") + "/" + q(CP, "schemaversion")) == version,
      "schemaversion is not %r" % version)
orgs = m.find(q(CP, "organizations"))
org_list = orgs.findall(q(CP, "organization")) if orgs is not None else []
check(len(org_list) == 1, "%d organizations, one expected" % len(org_list))
resources = m.findall(q(CP, "resources") + "/" + q(CP, "resource"))
check(len(resources) == 1, "%d resources, one expected" % len(resources))
if org_list and resources:
    org, res = org_list[0], resources[0]
    check(orgs.get("default") == org.get("identifier"), "the default organization is not the one")
    items = org.findall(q(CP, "item"))
    check(len(items) == 1 and not items[0].findall(q(CP, "item")), "not one item")
    item = items[0]
    check(item.get("identifierref") == res.get("identifier"), "the item does not point at the resource")
    check(bool(item.findtext(q(CP, "title"))), "the item has no title")
    check(res.get(q(ADLCP, scorm_type)) == "sco", "the resource is not a sco (adlcp:%s)" % scorm_type)
    check(res.get("type") == "webcontent", "the resource is not webcontent")
    check(res.get("href") == "index.html", "the resource does not start at index.html")
    if edition == "scorm12":
        check(item.findtext(q(ADLCP, "masteryscore")) == "50", "adlcp:masteryscore is not 50")
    else:
        po = item.find("%s/%s/%s" % (q(IMSSS, "sequencing"), q(IMSSS, "objectives"), q(IMSSS, "primaryObjective")))
        check(po is not None and po.get("satisfiedByMeasure") == "true"
              and po.findtext(q(IMSSS, "minNormalizedMeasure")) == "0.5",
              "no primary objective satisfied by a measure of 0.5")
    listed = [f.get("href") for f in res.findall(q(CP, "file"))]
    check(len(listed) == len(set(listed)), "a file is listed twice")
    check("index.html" in listed, "index.html is not listed")
    for f in listed:
        check(os.path.isfile(os.path.join(root_dir, f)), "%s is listed but not in the zip" % f)
    for f in in_zip:
        check(f == "imsmanifest.xml" or f in listed, "%s is in the zip but not listed" % f)
ids = [e.get("identifier") for e in m.iter() if e.get("identifier")]
check(len(ids) == len(set(ids)), "identifiers are not unique: %s" % ids)
# The site as it is, every file of it and nothing more, but the compressed
# copies, which are for web servers (a platform serves the files as they are).
site_files = sorted(os.path.relpath(os.path.join(d, f), site) for d, _, fs in os.walk(site) for f in fs
                    if not f.endswith((".gz", ".br")))
check(sorted(f for f in in_zip if f != "imsmanifest.xml") == site_files,
      "the zip's files are not the site's: %s" % in_zip)
for f in site_files:
    z = os.path.join(root_dir, f)
    check(os.path.isfile(z) and filecmp.cmp(z, os.path.join(site, f), shallow=False),
          "%s differs from the site's" % f)
for f in faults:
    print("FAIL %s: %s" % (edition, f))
if not faults:
    print("ok %s: %d files listed, the manifest as the edition wants it" % (edition, len(listed)))
sys.exit(1 if faults else 0)
PY
done
exit $fail
