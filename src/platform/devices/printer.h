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

// Appends each printing to a file, in UTF-8, lines ending with CR LF. A
// printing is gathered from Open to Close and appended at Close in one go;
// when the file will not take it whole (a full disk), the file is cut back
// to the size it had before, so that a printing is in the file entire or
// not at all, and the next printing starts afresh. The file must be a
// regular file or a character device (opened without blocking: a device
// that takes nothing for a few seconds fails the printing).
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
// device, a loop of links or a place that cannot be written. Creates
// nothing.
bool CheckPrinterFile(const std::string& path, std::string& why);

// Keeps the printings in memory (UTF-8, CR LF), for tests and for headless
// runs without a printer file.
class MemoryPrinter : public PrinterDevice {
 public:
  bool Ready() override { return true; }
  bool Open(const std::string& title) override;
  bool WriteLine(const std::string& cp437) override;
  bool Close() override;
  const std::string& Text() const { return text_; }
  int Printings() const { return printings_; }

 private:
  std::string text_;
  int printings_ = 0;
  bool open_ = false;
};

}  // namespace platform
