// Qt's own dialogs speak Portuguese once the program loads their translations: the file dialog's labels, the kinds
// of its files (which Qt's catalogue of this release leaves in English) and its files' dates in the program's form.

#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosSistema.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace tavoren;

namespace {

TEST(TraducoesQtTest, TheFileDialogSpeaksPortugueseItsKindsAndDatesIncluded)
{
    ASSERT_TRUE(InstalarTraducoesQt());
    InstalarDespachoTeclado();
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), u"Procurar em:");
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"), u"Pasta");
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Drive"), u"Unidade");
    // A text of another context is left to Qt's own catalogue.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Something else"), u"Something else");

    QTemporaryDir pasta;
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("notas")));
    QFileDialog dialogo(nullptr, QStringLiteral("Diretórios"), pasta.path());
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setViewMode(QFileDialog::Detail);
    dialogo.show();
    QApplication::processEvents();
    auto* modelo = dialogo.findChild<QFileSystemModel*>();
    ASSERT_NE(modelo, nullptr);
    const QModelIndex notas = modelo->index(QDir(pasta.path()).filePath(QStringLiteral("notas")));
    EXPECT_EQ(modelo->data(notas.siblingAtColumn(2)).toString(), u"Pasta");
    EXPECT_EQ(modelo->headerData(3, Qt::Horizontal).toString(), u"Data de modificação");
    // The list's dates are drawn by the program's form.
    auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(lista, nullptr);
    EXPECT_NE(lista->itemDelegateForColumn(3), nullptr);
}

} // namespace
