/*
 * Loads, shows, picks and stores a product's picture file. TFrameImgPro does the reading and
 * drawing for both dialogs, which keep the path themselves; the choice dialog turns a refused file
 * into a warning, while the show dialog lets the exception through. TServicoSalvarImagemProduto
 * works apart from the screens: its constructor settles the folders, so Salvar can rely on them,
 * and GravarEm touches the field only after Salvar has returned. Refusals travel as
 * std::runtime_error with a text meant for the user.
 */
#include "UnImagemProduto.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <stdexcept>

namespace tavoren {

// Defined in UnImagemProdutoTela.cpp; the dialog constructors below build themselves from these
// two declarations.
const TDeclaracaoTela& DeclaracaoFormSelecionarImagem();
const TDeclaracaoTela& DeclaracaoFormExibirImagem();

namespace {

// toStdString gives UTF-8, so whoever shows e.what() must read it back with fromUtf8, as
// TFormSelecionarImagem::CarregarImagem does; otherwise the accented letters are garbled. Marked
// noreturn because callers go on as if the checked condition holds.
[[noreturn]] void Recusar(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

const QString kFiltroJPEG = QStringLiteral("JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)");

// A file dialog run through the answer provider; '' when cancelled.
QString EscolherArquivoImagem(QWidget* dono, QFileDialog::AcceptMode modo, const QString& atual)
{
    QFileDialog dialogo(dono);
    dialogo.setObjectName(modo == QFileDialog::AcceptOpen ? QStringLiteral("OpenPictureDialog1")
                                                           : QStringLiteral("SaveDialog1"));
    dialogo.setAcceptMode(modo);
    // Saving needs AnyFile, since the name typed usually does not exist yet; ExistingFile would
    // refuse it.
    dialogo.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialogo.setNameFilter(kFiltroJPEG);
    // On opening this is the current full path; on saving it is a bare file name, which serves as
    // the suggestion.
    if (!atual.isEmpty())
        dialogo.selectFile(atual);
    // Cancelling and accepting with nothing selected give the same empty string, so callers have
    // one case to test.
    if (ProvedorRespostas().ExecutarModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().first();
}

} // namespace

// ---- frame --------------------------------------------------------------------------------------------------------

TFrameImgPro::TFrameImgPro(QWidget* parent) : QFrame(parent), imgPro(new QLabel(this))
{
    setObjectName(QStringLiteral("FrameImgPro"));
    resize(320, 240);
    setMinimumSize(320, 240);
    imgPro->setObjectName(QStringLiteral("imgPro"));
    // The label stretches the picture to its own size, whatever the proportions of the file.
    imgPro->setScaledContents(true);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(imgPro);
}

void TFrameImgPro::CarregarImagem(const QString& Caminho)
{
    // Cleared before anything can fail, so a refused file leaves an empty frame and not the
    // previous product's picture.
    imgPro->clear();
    if (Caminho.isEmpty())
        return;
    QImageReader leitor(Caminho);
    // isFile keeps a folder or a missing path from being read at all; both end as a null image,
    // like a file that cannot be decoded, and share the one message below.
    const QImage imagem = QFileInfo(Caminho).isFile() ? leitor.read() : QImage();
    if (imagem.isNull())
        Recusar(QStringLiteral("O arquivo de imagem \"%1\" não existe ou não está acessivel").arg(Caminho));
    imgPro->setPixmap(QPixmap::fromImage(imagem));
}

bool TFrameImgPro::TemImagem() const
{
    // False after an empty path and after a refused file, since both leave the label cleared.
    return !imgPro->pixmap().isNull();
}

// ---- choosing a picture -------------------------------------------------------------------------------------------

TFormSelecionarImagem::TFormSelecionarImagem(QWidget* parent) : TFormBase(parent)
{
    setWindowFlag(Qt::Tool);
    // Must come first: the button pointers connected below, and those DefinirSemImagem uses, are
    // filled in while the screen is built.
    TConstrutorTela(this).Construir(AreaCliente(), DeclaracaoFormSelecionarImagem());
    connect(btnOk, &QPushButton::clicked, this, [this] {
        // The one place that sets m_ok, so closing by Cancel or by the window frame does not set
        // it.
        m_ok = true;
        SetModalResult(mrOk);
        close();
    });
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    DefinirSemImagem(true);
}

void TFormSelecionarImagem::DefinirSemImagem(bool SemImagem)
{
    btnSalvar->setEnabled(!SemImagem);
    btnLimpar->setEnabled(!SemImagem);
}

void TFormSelecionarImagem::CarregarImagem(const QString& Caminho)
{
    // Kept before the load is tried, so a path whose file is missing stays in Caminho() and the
    // buttons stay enabled: the user can still clear it.
    m_caminho = Caminho;
    DefinirSemImagem(Caminho.isEmpty());
    try {
        FrameImgPro1->CarregarImagem(Caminho);
    } catch (const std::exception& e) {
        // The frame is already empty here; the exception stops at this point, so opening the
        // dialog on a product with a lost file still works.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormSelecionarImagem::btnBuscarClick()
{
    // Cancelling returns an empty string, which must not reach CarregarImagem: there it would mean
    // clearing the picture.
    const QString escolhido = EscolherArquivoImagem(this, QFileDialog::AcceptOpen, m_caminho);
    if (!escolhido.isEmpty())
        CarregarImagem(escolhido);
}

void TFormSelecionarImagem::btnLimparClick()
{
    // An empty path empties the frame and disables both buttons; OK then hands back an empty
    // Caminho().
    CarregarImagem(QString());
}

void TFormSelecionarImagem::btnSalvarClick()
{
    // Only the file name is suggested, without its folder. The picture is copied byte for byte,
    // not encoded again.
    const QString destino = EscolherArquivoImagem(this, QFileDialog::AcceptSave, QFileInfo(m_caminho).fileName());
    if (destino.isEmpty())
        return;
    // An existing file is never overwritten.
    if (QFileInfo::exists(destino))
        MostrarMensagem(QStringLiteral("O arquivo \"%1\" já existe.").arg(destino), tmAdvertencia);
    else if (!QFile::copy(m_caminho, destino))
        MostrarMensagem(QStringLiteral("Não foi possível copiar a imagem para \"%1\".").arg(destino), tmAdvertencia);
}

// ---- showing a picture --------------------------------------------------------------------------------------------

TFormExibirImagem::TFormExibirImagem(QWidget* parent) : TFormBase(parent)
{
    setWindowFlag(Qt::Tool);
    TConstrutorTela(this).Construir(AreaCliente(), DeclaracaoFormExibirImagem());
}

void TFormExibirImagem::CarregarImagem(const QString& Caminho)
{
    m_caminho = Caminho;
    // No catch here, unlike the choice dialog: a missing file throws to whoever opens this one.
    FrameImgPro1->CarregarImagem(Caminho);
}

// ---- storing a picture --------------------------------------------------------------------------------------------

TServicoSalvarImagemProduto::TServicoSalvarImagemProduto(const QString& PastaBase, const QString& Arquivo,
                                                         const QString& Codigo)
    : m_pastaBase(PastaBase), m_arquivo(Arquivo), m_codigo(Codigo)
{
    // The checks run from the outside in, so the message names the first thing missing. An object
    // that was constructed had a base folder, a code and an image folder at that moment.
    if (m_pastaBase.isEmpty())
        Recusar(QStringLiteral("Informe o Diretório Base"));
    if (!QFileInfo(m_pastaBase).isDir())
        Recusar(QStringLiteral("O Diretório Base: \"%1\" não existe ou não está acessível.").arg(m_pastaBase));
    if (m_codigo.isEmpty())
        Recusar(QStringLiteral("Informe o Código do produto"));
    const QString pasta = ObterPastaImagens();
    // One level only: the folder above the image folder must be there already.
    if (!QFileInfo(pasta).isDir())
        QDir().mkdir(pasta);
    // Asking again, and not trusting the result of mkdir, also accepts a folder that another
    // process created in between.
    if (!QFileInfo(pasta).isDir())
        Recusar(QStringLiteral("O Diretório de Imagens: \"%1\" não existe ou não está acessível e não pode ser criado.")
                    .arg(pasta));
}

QString TServicoSalvarImagemProduto::ObterPastaImagens() const
{
    return QDir(m_pastaBase).filePath(QStringLiteral("tavoren/imagem"));
}

QString TServicoSalvarImagemProduto::ObterNomeArquivo() const
{
    // The folder is dropped first, so a dot in a folder name is not taken for the extension.
    const QString nome = QFileInfo(m_arquivo).fileName();
    const qsizetype ponto = nome.lastIndexOf(u'.');
    // From the last dot on, with its case kept: code 123 and "foto.final.JPG" give "123.JPG"; a
    // source named "foto" gives plain "123".
    return m_codigo + (ponto >= 0 ? nome.mid(ponto) : QString());
}

QString TServicoSalvarImagemProduto::ObterCaminhoArquivo() const
{
    return QDir(ObterPastaImagens()).filePath(ObterNomeArquivo());
}

void TServicoSalvarImagemProduto::Salvar() const
{
    // With base "/dados", code 123 and a .jpg source, this is "/dados/tavoren/imagem/123.jpg".
    const QString destino = ObterCaminhoArquivo();
    // The stored file itself chosen again (the same file, not merely the same name in another folder).
    const QString origemCanonica = QFileInfo(m_arquivo).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist. Without the first test a missing
    // source and a missing target would compare equal and the copy would be skipped in silence;
    // this way the open below reports it.
    if (!origemCanonica.isEmpty() && origemCanonica == QFileInfo(destino).canonicalFilePath())
        return;
    // Always throws, through Recusar, so the lines after each call run only on success. Leaving by
    // exception destroys the QSaveFile uncommitted, which discards the temporary file.
    const auto falhou = [&](const QString& motivo) {
        Recusar(QStringLiteral("Não foi possível gravar a imagem \"%1\" em \"%2\": %3").arg(m_arquivo, destino, motivo));
    };
    QFile origem(m_arquivo);
    if (!origem.open(QIODevice::ReadOnly))
        falhou(origem.errorString());
    // Written beside the target under a temporary name and put in its place only when whole.
    QSaveFile copia(destino);
    if (!copia.open(QIODevice::WriteOnly))
        falhou(copia.errorString());
    while (!origem.atEnd()) {
        // Blocks of 65536 bytes keep memory use flat: a file of 150000 bytes goes in three, of
        // 65536, 65536 and 18928.
        const QByteArray bloco = origem.read(1 << 16);
        // An empty block alone is no failure; only together with an error state does it stop the
        // copy.
        if (bloco.isEmpty() && origem.error() != QFileDevice::NoError)
            falhou(origem.errorString());
        // A short write counts as a failure too, so a truncated picture is not committed.
        if (copia.write(bloco) != bloco.size())
            falhou(copia.errorString());
    }
    // The stored picture is replaced only here; up to this call the old file is untouched.
    if (!copia.commit())
        falhou(copia.errorString());
}

void TServicoSalvarImagemProduto::GravarEm(TField& Campo) const
{
    // The order matters: if the copy throws, the field is not reached. When the source already is
    // the stored file, Salvar does nothing and the field still receives the path.
    Salvar();
    Campo.SetAsString(ObterCaminhoArquivo());
}

} // namespace tavoren
