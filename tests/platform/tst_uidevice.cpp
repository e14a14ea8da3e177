/*
 * Tests `UIDevice` against a fake file tree under a `QTemporaryDir` that mirrors the DMI,
 * device-tree and os-release paths. Its root is passed to `UIDevice::type` and
 * `UIDevice::systemVersion` in place of the real one. Each row writes only its non-empty files, so
 * an absent file and an empty one are the same case here.
 */
#include "UIDevice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The machine's model and system as the feedback mail quotes them, read from a made-up file
// system: firmware names, placeholders boards ship with, the device tree, os-release.
class TestUIDevice : public QObject {
    Q_OBJECT

    static bool write(const QString& root, const QString& path, const QByteArray& text)
    {
        // Creates the parent directories first. The helper returns true only if the file opened
        // and every byte was written.
        QDir().mkpath(QFileInfo(root + path).path());
        QFile file(root + path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

private slots:
    void model_data()
    {
        QTest::addColumn<QByteArray>("vendor");
        QTest::addColumn<QByteArray>("product");
        QTest::addColumn<QByteArray>("deviceTree");
        QTest::addColumn<QString>("expected");
        // Vendor and product are joined with a space, and each value's trailing newline is
        // dropped.
        QTest::newRow("vendor and product") << QByteArray("LENOVO\n") << QByteArray("ThinkPad X1 Carbon\n")
                                            << QByteArray() << "LENOVO ThinkPad X1 Carbon";
        // When the product already begins with the vendor, the vendor is not repeated.
        QTest::newRow("product names its vendor") << QByteArray("Dell Inc.\n") << QByteArray("Dell Inc. XPS 13\n")
                                                  << QByteArray() << "Dell Inc. XPS 13";
        QTest::newRow("vendor placeholder") << QByteArray("To Be Filled By O.E.M.\n") << QByteArray("Z390 Pro\n")
                                            << QByteArray() << "Z390 Pro";
        // Both DMI values are board placeholders, so the device tree gives the model. The explicit
        // length 31 (30 characters plus NUL) keeps the trailing NUL byte, which the `char*`
        // constructor would stop at.
        QTest::newRow("product placeholder, device tree")
            << QByteArray("System manufacturer\n") << QByteArray("System Product Name\n")
            << QByteArray("Raspberry Pi 4 Model B Rev 1.4\0", 31) << "Raspberry Pi 4 Model B Rev 1.4";
        QTest::newRow("device tree only") << QByteArray() << QByteArray()
                                          << QByteArray("Pine64 PinePhone\0", 17) << "Pine64 PinePhone";
        // Control bytes as the only product name still end in the unrecognized value.
        QTest::newRow("binary junk") << QByteArray() << QByteArray("\x01\x02\x03", 3) << QByteArray()
                                     << "?unrecognized?";
        QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << "?unrecognized?";
    }

    void model()
    {
        QFETCH(QByteArray, vendor);
        QFETCH(QByteArray, product);
        QFETCH(QByteArray, deviceTree);
        QFETCH(QString, expected);
        QTemporaryDir root;
        if (!vendor.isEmpty())
            QVERIFY(write(root.path(), QStringLiteral("/sys/class/dmi/id/sys_vendor"), vendor));
        if (!product.isEmpty())
            QVERIFY(write(root.path(), QStringLiteral("/sys/class/dmi/id/product_name"), product));
        if (!deviceTree.isEmpty())
            QVERIFY(write(root.path(), QStringLiteral("/proc/device-tree/model"), deviceTree));
        const Model model = UIDevice::type(root.path());
        QCOMPARE(model.rawValue, expected);
        // `isUnrecognized` must agree exactly with the "?unrecognized?" raw value.
        QCOMPARE(model.isUnrecognized(), expected == QLatin1String("?unrecognized?"));
    }

    void systemVersion_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        // Quotes around the value are stripped, and `PRETTY_NAME` is what is returned even when
        // `NAME` is present.
        QTest::newRow("quoted") << "/etc/os-release"
                                << QByteArray("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n")
                                << "Debian GNU/Linux 12 (bookworm)";
        // Only `/usr/lib/os-release` exists in this tree, so that is where the value comes from.
        QTest::newRow("unquoted, in /usr/lib") << "/usr/lib/os-release" << QByteArray("PRETTY_NAME=Arch\n") << "Arch";
        QTest::newRow("single quotes") << "/etc/os-release" << QByteArray("PRETTY_NAME='Fedora 40'\n") << "Fedora 40";
    }

    void systemVersion()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(write(root.path(), path, content));
        QCOMPARE(UIDevice::systemVersion(root.path()), expected);
    }

    void systemVersionWithoutOsRelease()
    {
        QTemporaryDir root;
        // With no os-release file, only the "Linux " prefix is checked; the rest of the string is
        // not.
        QVERIFY(UIDevice::systemVersion(root.path()).startsWith(QStringLiteral("Linux ")));
    }
};

QTEST_GUILESS_MAIN(TestUIDevice)
#include "tst_uidevice.moc"
