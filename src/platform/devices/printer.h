// Printer destinations. The program prints lines of code page 437 text; a
// destination receives them already cut into lines and turns them into what
// its device takes.
#pragma once

#include <memory>
#include <string>

namespace platform {

// The status byte of the printer port: bit 3 I/O error, bit 4 selected,
// bit 5 out of paper, bit 7 not busy. Ready is 0x90.
constexpr int kPrinterReadyStatus = 0x90;
constexpr int kPrinterOfflineStatus = 0x08;

class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  // Whether the device can take a printing now.
  virtual bool Ready() = 0;
  // Starts a printing titled `title` (UTF-8). False when it cannot start.
  virtual bool Open(const std::string& title) = 0;
  // Adds one line of code page 437 text (without its line end).
  virtual bool WriteLine(const std::string& cp437) = 0;
  // Ends the printing; false when it was not accepted whole.
  virtual bool Close() = 0;
};

// A printer that gathers each printing from Open to Close, its lines turned
// into UTF-8 and ended with CR LF, and hands it whole to its device at
// Close: the printers differ only by where a printing goes. Nothing reaches
// the device during a printing, so nothing can fail before Close.
class GatheringPrinter : public PrinterDevice {
 public:
  // Starts a printing; one left open is dropped.
  bool Open(const std::string& title) final;
  bool WriteLine(const std::string& cp437) final;
  // Hands the printing to Deliver; false when none was open or the device
  // did not take it whole.
  bool Close() final;

 protected:
  // Whether a printing is being gathered.
  bool Printing() const { return open_; }
  // Takes one whole printing: its title and its text (empty for a printing
  // with no line). False when the device did not take it whole.
  virtual bool Deliver(const std::string& title, const std::string& text) = 0;

 private:
  std::string title_;
  std::string text_;
  bool open_ = false;
};

// Appends each printing to a file, in UTF-8, lines ending with CR LF. A
// printing is gathered from Open to Close and appended at Close in one go;
// when the file will not take it whole (a full disk), the file is cut back
// to the size it had before, so that a printing is in the file entire or
// not at all, and the next printing starts afresh. A regular file is
// locked (flock) from the size noted to the printing on the disk or cut
// back: runs printing into one file take turns, and none cuts off
// another's printing. A file that may only grow (chattr +a) is never
// printed into. The file must be a regular file or a character device
// (opened without blocking: a device that takes nothing for a few seconds,
// or a lock held that long, fails the printing).
std::unique_ptr<PrinterDevice> CreateFilePrinter(const std::string& path);

// What the value of --printer names: a file when it holds a '/' or is
// written file:PATH, else a print queue.
struct PrinterTarget {
  bool file = false;
  std::string name;  // the path, or the queue
};
PrinterTarget ParsePrinterTarget(const std::string& value);

// Whether printings may go into the file `path`: an existing regular file
// or character device that may be written, or a new file in a folder that
// may be written (a link to a file yet to be made: the file it leads to).
// False, with `why` in French, for a folder, a FIFO, a socket, a block
// device, a loop of links, a file that may only grow (chattr +a: a failed
// printing could not be cut back) or a place that cannot be written.
// Creates nothing.
bool CheckPrinterFile(const std::string& path, std::string& why);

// Keeps the printings in memory (UTF-8, CR LF), one after the other, for
// tests and for headless runs without a printer file.
class MemoryPrinter : public GatheringPrinter {
 public:
  bool Ready() override { return true; }
  // The printings ended so far, and how many there were (one with no line
  // counts).
  const std::string& Text() const { return text_; }
  int Printings() const { return printings_; }

 private:
  bool Deliver(const std::string& title, const std::string& text) override;

  std::string text_;
  int printings_ = 0;
};

}  // namespace platform
