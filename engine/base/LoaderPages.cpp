#include "engine/base/LoaderPages.h"

#include <elf.h>
#include <link.h>

#include <atomic>
#include <cstdint>
#include <string_view>

#include "engine/base/Allocator.h"
#include "engine/base/ProcessState.h"

namespace engine {

namespace {

struct Range {
  uintptr_t begin = 0, end = 0;
};

// The program's relocation table, where it lies in memory (none when it
// has no dynamic section). The loader may have turned the table's address
// in the dynamic section into an absolute one.
Range RelocationTable(const dl_phdr_info& info) {
  Range r;
  for (int i = 0; i < info.dlpi_phnum; ++i) {
    if (info.dlpi_phdr[i].p_type != PT_DYNAMIC) continue;
    uintptr_t at = 0, size = 0;
    for (auto* d = reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + info.dlpi_phdr[i].p_vaddr); d->d_tag != DT_NULL;
         ++d) {
      if (d->d_tag == DT_RELA) at = d->d_un.d_ptr;
      if (d->d_tag == DT_RELASZ) size = d->d_un.d_val;
    }
    if (at == 0 || size == 0) return r;
    if (at < info.dlpi_addr) at += info.dlpi_addr;
    r = {at, at + size};
  }
  return r;
}

// Whether `r` lies inside one loaded segment that is never written, so
// that its pages as mapped are the file's own.
bool ReadOnly(const dl_phdr_info& info, Range r) {
  for (int i = 0; i < info.dlpi_phnum; ++i) {
    const ElfW(Phdr)& p = info.dlpi_phdr[i];
    if (p.p_type != PT_LOAD || (p.p_flags & PF_W) != 0) continue;
    uintptr_t b = info.dlpi_addr + p.p_vaddr;
    if (b <= r.begin && r.end <= b + p.p_filesz) return true;
  }
  return false;
}

// Whether the loader had to write into the object's read-only segments
// (text relocations): those pages are no longer the file's.
bool WritesText(const dl_phdr_info& info) {
  for (int i = 0; i < info.dlpi_phnum; ++i) {
    if (info.dlpi_phdr[i].p_type != PT_DYNAMIC) continue;
    for (auto* d = reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + info.dlpi_phdr[i].p_vaddr); d->d_tag != DT_NULL;
         ++d) {
      if (d->d_tag == DT_TEXTREL) return true;
      if (d->d_tag == DT_FLAGS && (d->d_un.d_val & DF_TEXTREL) != 0) return true;
    }
  }
  return false;
}

std::atomic<bool>& Loaded() {
  static std::atomic<bool> loaded{false};
  return loaded;
}
const bool kReset = ProcessState::Register([] { Loaded().store(false); });

}  // namespace

void LoaderPages::NoteLoad() { Loaded().store(true, std::memory_order_relaxed); }

bool LoaderPages::TakeLoads() { return Loaded().exchange(false, std::memory_order_relaxed); }

long LoaderPages::ReleaseCode() {
  long released = 0;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
        if (name.find("vdso") != std::string_view::npos || WritesText(*info)) return 0;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& p = info->dlpi_phdr[i];
          if (p.p_type != PT_LOAD || (p.p_flags & PF_W) != 0 || p.p_filesz == 0) continue;
          // Only whole pages of the segment: a page it shares with a written
          // one holds that one's own data.
          *static_cast<long*>(out) +=
              long(Allocator::GiveBack(reinterpret_cast<void*>(info->dlpi_addr + p.p_vaddr), p.p_filesz));
        }
        return 0;
      },
      &released);
  return released;
}

long LoaderPages::Release() {
  long released = 0;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        // The program itself comes first.
        Range r = RelocationTable(*info);
        if (r.begin == r.end || !ReadOnly(*info, r)) return 1;
        *static_cast<long*>(out) = long(Allocator::GiveBack(reinterpret_cast<void*>(r.begin), r.end - r.begin));
        return 1;
      },
      &released);
  return released;
}

}  // namespace engine
