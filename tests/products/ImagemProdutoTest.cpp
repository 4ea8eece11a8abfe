// Product pictures: the service's folder checks and its copy (a failed copy keeps the stored picture and the
// product's path), the frame's missing-file message, and the choice dialog's "&Limpar" then "&OK".
#include "ProdutoTeste.h"
#include "products/record/UnImagemProduto.h"
#include "tests/support/ScriptedAnswers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// A small JPEG of one colour.
QString Jpeg(const QString& caminho, Qt::GlobalColor cor)
{
    // JPEG is lossy, but fills of different colours still give files with different bytes, which
    // is what lets the tests tell one picture from another.
    QImage i(8, 8, QImage::Format_RGB32);
    i.fill(cor);
    EXPECT_TRUE(i.save(caminho, "JPEG")) << caminho.toStdString();
    return caminho;
}

QByteArray Conteudo(const QString& caminho)
{
    // A file that cannot be opened reads as no bytes, so comparing a missing copy with a real JPEG
    // fails the check instead of stopping the test.
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ImagemProdutoTest : public ProdutoTeste {
protected:
    void SetUp() override
    {
        ProdutoTeste::SetUp();
        // A fatal failure here, after the base fixture is ready, keeps the test body from running
        // against a folder that does not exist.
        ASSERT_TRUE(pasta.isValid());
        base = pasta.filePath(QStringLiteral("base"));
        // Only "base/tavoren" is made. Its "imagem" subfolder is left out on purpose, so the
        // service has to create it.
        ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/tavoren")));
    }
    // Each test gets its own fixture object, and with it a new temporary folder that is removed
    // when the object is destroyed.
    QTemporaryDir pasta;
    QString base;
};

TEST_F(ImagemProdutoTest, TheServiceChecksItsFolders)
{
    const QString origem = Jpeg(pasta.filePath(QStringLiteral("foto.jpg")), Qt::red);
    const QString semTavoren = pasta.filePath(QStringLiteral("vazia"));
    QDir().mkpath(semTavoren);
    // Each row breaks one condition and names the exact message expected. The empty recusa of the
    // last row stands for an accepted call.
    const struct {
        QString base, codigo, recusa;
    } casos[] = {
        {"", "100", "Informe o Diretório Base"},
        {pasta.filePath("nada"), "100", QString("O Diretório Base: \"%1\" não existe ou não está acessível.")
                                            .arg(pasta.filePath("nada"))},
        {base, "", "Informe o Código do produto"},
        // Only the image folder itself is created.
        {semTavoren, "100", QString("O Diretório de Imagens: \"%1/tavoren/imagem\" não existe ou não está acessível e "
                                    "não pode ser criado.").arg(semTavoren)},
        {base, "100", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.recusa.toStdString());
        // The object is only constructed, with no Salvar or GravarEm, so these refusals must come
        // from the constructor itself.
        EXPECT_EQ(Recusa([&] { TServicoSalvarImagemProduto(c.base, origem, c.codigo); }), c.recusa);
    }
    // The accepted last row copied nothing, yet the folder exists: construction alone creates it.
    EXPECT_TRUE(QFileInfo(base + "/tavoren/imagem").isDir());
}

TEST_F(ImagemProdutoTest, ACopyReplacesTheStoredPictureOrFailsKeepingIt)
{
    sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '1')");
    TDMProduto dm;
    dm.QPro.Open(100);
    // The record is put in edit state because GravarEm writes the path into a field of the current
    // row.
    dm.QPro.Edit();
    TField& campo = dm.QPro["proarqfoto"];

    // A ".jpeg" is stored under the code and ".jpeg".
    const QString vermelha = Jpeg(pasta.filePath(QStringLiteral("vermelha.jpeg")), Qt::red);
    TServicoSalvarImagemProduto(base, vermelha, QStringLiteral("100")).GravarEm(campo);
    // The target name joins the product code and the source's extension, so "vermelha.jpeg" for
    // code 100 becomes "100.jpeg".
    const QString guardada = base + QStringLiteral("/tavoren/imagem/100.jpeg");
    EXPECT_EQ(campo.AsString(), guardada);
    EXPECT_EQ(Conteudo(guardada), Conteudo(vermelha));

    // The stored file chosen again copies nothing.
    TServicoSalvarImagemProduto(base, guardada, QStringLiteral("100")).Salvar();
    // Source and target are the same file here. Clearing the target before copying would destroy
    // the only copy.
    EXPECT_EQ(Conteudo(guardada), Conteudo(vermelha));

    // Another picture replaces it.
    const QString azul = Jpeg(pasta.filePath(QStringLiteral("azul.jpeg")), Qt::blue);
    // Same code and extension, so the target already exists. QFile::copy never overwrites an
    // existing file, so replacing needs more than that one call.
    TServicoSalvarImagemProduto(base, azul, QStringLiteral("100")).GravarEm(campo);
    EXPECT_EQ(Conteudo(guardada), Conteudo(azul));

    // A source gone: said so; the stored picture, and the path, stay.
    campo.SetAsString(QStringLiteral("/antiga/100.jpeg"));
    const QString sumiu = pasta.filePath(QStringLiteral("sumiu.jpeg"));
    const QString recusa = Recusa([&] { TServicoSalvarImagemProduto(base, sumiu, QStringLiteral("100")).GravarEm(campo); });
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("Não foi possível gravar a imagem \"%1\"").arg(sumiu)))
        << recusa.toStdString();
    // The field was set to a path unlike the real target, so a path written before the copy
    // succeeded would show up here.
    EXPECT_EQ(campo.AsString(), QStringLiteral("/antiga/100.jpeg"));
    EXPECT_EQ(Conteudo(guardada), Conteudo(azul));
    // The listing also proves that neither the replacement nor the failed copy left a temporary or
    // backup file behind.
    EXPECT_EQ(QDir(base + "/tavoren/imagem").entryList(QDir::Files), QStringList{"100.jpeg"});

    // A file of the same name in another folder is a new picture, copied.
    QDir().mkpath(pasta.filePath("outra"));
    // The name equals the stored one but the folder differs, so "same file" has to be decided on
    // the whole path.
    const QString mesmoNome = Jpeg(pasta.filePath(QStringLiteral("outra/100.jpeg")), Qt::green);
    TServicoSalvarImagemProduto(base, mesmoNome, QStringLiteral("100")).Salvar();
    EXPECT_EQ(Conteudo(guardada), Conteudo(mesmoNome));
    // Drops the pending edit, so the paths written to the field are never posted.
    dm.QPro.Cancel();
}

TEST_F(ImagemProdutoTest, TheDialogsShowChooseAndClear)
{
    ScriptedAnswers respostas;
    TFrameImgPro frame;
    const QString removida = pasta.filePath(QStringLiteral("removida.jpg"));
    EXPECT_EQ(Recusa([&] { frame.CarregarImagem(removida); }),
              QStringLiteral("O arquivo de imagem \"%1\" não existe ou não está acessivel").arg(removida));
    // The refused load leaves the frame without a picture.
    EXPECT_FALSE(frame.TemImagem());
    frame.CarregarImagem(Jpeg(pasta.filePath(QStringLiteral("a.jpg")), Qt::red));
    EXPECT_TRUE(frame.TemImagem());

    auto* dialogo = new TFormSelecionarImagem;
    EXPECT_FALSE(dialogo->btnLimpar->isEnabled());
    dialogo->CarregarImagem(pasta.filePath(QStringLiteral("a.jpg")));
    EXPECT_TRUE(dialogo->btnLimpar->isEnabled() && dialogo->btnSalvar->isEnabled());
    // "&Buscar" takes the file the dialog chose.
    const QString b = Jpeg(pasta.filePath(QStringLiteral("b.jpg")), Qt::blue);
    // The answer is queued before the click, because the click asks for the file and handles it
    // before returning.
    respostas.EscolherArquivo(b);
    dialogo->btnBuscar->click();
    EXPECT_EQ(dialogo->Caminho(), b);
    dialogo->btnLimpar->click();
    EXPECT_TRUE(dialogo->Caminho().isEmpty());
    EXPECT_FALSE(dialogo->FrameImgPro1->TemImagem());
    EXPECT_FALSE(dialogo->btnSalvar->isEnabled());
    // OK remains valid after clearing: Ok() true with an empty Caminho() is how the dialog reports
    // that the picture was removed.
    dialogo->btnOk->click();
    EXPECT_TRUE(dialogo->Ok());
    delete dialogo;
}

} // namespace
