#include "app/city_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace crepusk {

namespace {

// The system's own wording for an error number: "Permission denied", "No
// space left on device", "File too large".
QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString failure(const QString& path, int error) {
    return QString("Could not write the city file \"%1\": %2.")
        .arg(QDir::toNativeSeparators(path), systemReason(error));
}

// Closes the descriptor it holds when it goes out of scope, unless closed.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closes now; 0 on success, else the error number.
    int close() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// Writes all of bytes at offset, or stops at the first write that fails.
// Returns 0, or the error number; written counts the bytes that reached the
// file. A short write is followed by one more, which gives the reason.
int writeAllAt(int fd, std::string_view bytes, off_t offset, std::size_t& written) {
    written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + written, bytes.size() - written,
                                   offset + static_cast<off_t>(written));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

}  // namespace

std::optional<QString> findCityFilePath(const QString& folder, const QString& name) {
    const auto found = findCityFile(folder.toStdString(), name.toStdString());
    if (!found) return std::nullopt;
    return QString::fromStdString(found->string());
}

CityFileRead readCityFile(const QString& path) {
    CityFileRead result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return result;
    result.opened = true;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) result.readError = file.errorString();
    result.catalogue =
        parseCityFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return result;
}

QString appendCityLine(const QString& path, const std::string& line) {
    Descriptor file(::open(nativePath(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (!file.valid()) return failure(path, errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return failure(path, errno);
    const off_t oldSize = info.st_size;
    char last = 0;
    std::string_view lastBytes;
    if (oldSize > 0) {
        const ssize_t n = ::pread(file.get(), &last, 1, oldSize - 1);
        if (n < 0) return failure(path, errno);
        lastBytes = std::string_view(&last, static_cast<std::size_t>(n));
    }
    const std::string tail = bytesToAppend(lastBytes, line);
    std::size_t written = 0;
    if (const int error = writeAllAt(file.get(), tail, oldSize, written)) {
        // A part-written line would corrupt the file: cut it off again.
        if (written > 0 && ::ftruncate(file.get(), oldSize) != 0) {
            return failure(path, error) + " The part of the line written could not be removed.";
        }
        return failure(path, error);
    }
    if (const int error = file.close()) return failure(path, error);
    return {};
}

QString replaceCityFile(const QString& path, const std::string& bytes) {
    // A link is followed: the file it leads to is replaced, the link stays.
    const QFileInfo linkInfo(path);
    const QString target = linkInfo.isSymLink() ? linkInfo.symLinkTarget() : path;
    const QByteArray targetName = nativePath(target);

    struct stat existing {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) return failure(path, EISDIR);
    // A file the user may not write is not replaced, though its folder allows it.
    if (exists && ::access(targetName.constData(), W_OK) != 0) return failure(path, errno);

    // The new content goes to a file beside it that then takes its place.
    const QFileInfo targetInfo(target);
    QByteArray temporary =
        nativePath(targetInfo.absoluteDir().filePath("." + targetInfo.fileName() + ".XXXXXX"));
    Descriptor file(::mkstemp(temporary.data()));
    if (!file.valid()) return failure(path, errno);
    const auto discard = [&](int error) {
        ::unlink(temporary.constData());
        return failure(path, error);
    };
    mode_t mode = 0;
    if (exists) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(file.get(), mode) != 0) return discard(errno);
    std::size_t written = 0;
    if (const int error = writeAllAt(file.get(), bytes, 0, written)) return discard(error);
    if (::fsync(file.get()) != 0) return discard(errno);
    if (const int error = file.close()) return discard(error);
    if (::rename(temporary.constData(), targetName.constData()) != 0) return discard(errno);
    return {};
}

}  // namespace crepusk
