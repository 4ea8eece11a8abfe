/*
 * Carries DANFE, event and disablement forms from their data to a printer, a preview window, a PDF
 * file or a stream. A static entry point builds the form through a factory and Criar, which links
 * it to its data; Preparar then runs the AntesDeImprimir hook, where the concrete layout builds
 * and fills its bands before any rescaling. The prepared documents finally go together to
 * ImprimirOuVisualizar or GerarPDF. Data pointers and printer settings must be set before
 * Preparar, because the hook reads them. The last part holds the helpers with which layouts create
 * controls and find them by name.
 */
#include "DFeReportFortes.h"

#include "NFeDANFeRL.h"
#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeUtil.h"

#include "platform/VUVuException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIODevice>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScreen>

namespace tavoren::nfe {

namespace {

// Returns the text before the first bar, or the whole name when there is none: "Caixa|2" gives
// "Caixa".
QString NomeAteBarra(const QString& nome)
{
    return nome.section(QLatin1Char('|'), 0, 0);
}

} // namespace

// ---- shared steps ---------------------------------------------------------------------------------------------

void TDFeReportFortes::AplicarImpressao(rl::TRelatorio& relatorio, const dfe::TVUVuDFeReport& componente)
{
    relatorio.mostrarProgresso = componente.MostraStatus;
    // The printer dialog makes no sense for a preview, so it is requested just when setup is
    // wanted and preview is off. ImprimirOuVisualizar reads this flag from the leading report.
    relatorio.mostrarDialogo = componente.MostraSetup && !componente.MostraPreview;
    // With a copy count of zero or less the printer is left entirely alone: name, duplex mode and
    // copies all keep their current values.
    if (componente.NumCopias() <= 0)
        return;
    // This is a reference to the current printer, which ImprimirOuVisualizar asks for again later.
    // That is how the settings made here reach the print job.
    QPrinter& impressora = rl::ImpressoraAtual();
    if (!componente.Impressora.isEmpty() && componente.Impressora != impressora.printerName()) {
        const QString procurado = NomeAteBarra(componente.Impressora);
        // Names are compared without regard to case and up to the bar, but the printer receives
        // the full name as the system lists it. When nothing matches, the current printer stays
        // selected.
        for (const QString& nome : QPrinterInfo::availablePrinterNames()) {
            if (NomeAteBarra(nome).compare(procurado, Qt::CaseInsensitive) == 0) {
                impressora.setPrinterName(nome);
                break;
            }
        }
    }
    // Duplex mode and copies are written just when they differ from the present state, so a
    // printer that is already set up is not touched again.
    if (impressora.duplex() != QPrinter::DuplexNone)
        impressora.setDuplex(QPrinter::DuplexNone);
    if (impressora.copyCount() != componente.NumCopias())
        impressora.setCopyCount(componente.NumCopias());
}

// The component holds millimetres and the report its own units. A layout that derives positions
// from the usable width has to call this before it measures.
void TDFeReportFortes::AplicarMargens(rl::TRelatorio& relatorio, const dfe::TVUVuDFeReport& componente)
{
    relatorio.margemSuperior = rl::MmParaUnidades(componente.MargemSuperior);
    relatorio.margemInferior = rl::MmParaUnidades(componente.MargemInferior);
    relatorio.margemEsquerda = rl::MmParaUnidades(componente.MargemEsquerda);
    relatorio.margemDireita = rl::MmParaUnidades(componente.MargemDireita);
}

// Settles where the PDF goes and stores the result in the filter, from which the file entry points
// pass it to GravarPDF. Throws when the name is blank or the folder cannot be created.
void TDFeReportFortes::PrepararArquivoPDF(rl::TFiltroPDF& filtro, const dfe::TVUVuDFeReport& componente,
                                         const QString& arquivo)
{
    QString nome = arquivo.trimmed();
    if (nome.isEmpty())
        throw EVUVuException(QStringLiteral("Erro ao gerar PDF. Arquivo não informado"));
    // A name without a slash, such as nota.pdf, is placed in the program's folder. One with a
    // slash keeps its path, and missing folders on the way are created.
    if (!nome.contains(QLatin1Char('/'))) {
        nome = QDir(dfe::PastaProgramaDFe()).filePath(nome);
    } else {
        const QString pasta = QFileInfo(nome).path();
        // mkpath also succeeds when the folder already exists, so a false result means a real
        // failure.
        if (!QDir().mkpath(pasta))
            throw EVUVuException(QStringLiteral("Erro ao gerar PDF. Diretório: ") + pasta +
                                 QStringLiteral(" não pode ser criado"));
    }
    filtro.mostrarProgresso = componente.MostraStatus;
    filtro.arquivo = nome;
}

// Accepts either the path of an image file or the image data itself held in a string. Returns
// whether a usable image resulted, which callers use to decide if the logo's space is needed.
bool TDFeReportFortes::CarregarImagemLogo(rl::TImagem& imagem, const QString& logo)
{
    // Cleared first, so that an empty setting or a failed load leaves a null image and not one
    // from an earlier call.
    imagem.imagem = QImage();
    const QString texto = logo.trimmed();
    if (texto.isEmpty())
        return false;
    // Text that does not name an existing file is taken as raw image bytes, one per character. The
    // untrimmed string is used for that, since trimming could cut bytes that belong to the image.
    if (QFileInfo(texto).isFile())
        imagem.imagem.load(texto);
    else
        imagem.imagem = QImage::fromData(logo.toLatin1());
    // One test serves both ways of loading, as a failed load and undecodable data both leave the
    // image null.
    return !imagem.imagem.isNull();
}

void TDFeReportFortes::AplicarLogoExpandido(rl::TImagem& imagem, const dfe::TExpandeLogoMarcaConfig& config)
{
    imagem.proporcional = config.Dimensionar;
    imagem.esticar = config.Esticar;
    // A single positive value is enough to replace the whole rectangle with the four configured
    // ones; when none is positive, the rectangle chosen by the layout stays.
    if (config.Altura > 0 || config.Esquerda > 0 || config.Topo > 0 || config.Largura > 0)
        imagem.ret = QRectF(config.Esquerda, config.Topo, config.Largura, config.Altura);
}

void TDFeReportFortes::AplicarEscala(rl::TRelatorio& relatorio, const dfe::TVUVuDFeReport& componente)
{
    if (!componente.AlterarEscalaPadrao)
        return;
    const QScreen* tela = QGuiApplication::primaryScreen();
    // The screen's logical resolution is the reference, with 96 as the substitute when there is no
    // screen or it reports nothing usable. NovaEscala 120 on a 96 dpi screen scales the form by
    // 120 / 96 = 1.25.
    const double ppp = tela && tela->logicalDotsPerInch() > 0 ? tela->logicalDotsPerInch() : 96.0;
    relatorio.Escalar(componente.NovaEscala / ppp);
}

void TDFeReportFortes::GravarPDF(const QByteArray& pdf, const QString& arquivo)
{
    // QSaveFile writes to a temporary file and puts it in place on commit. If any step fails, the
    // exception leaves an existing file of that name as it was.
    QSaveFile f(arquivo);
    // The steps run from left to right and stop at the first failure, so commit is not reached
    // after a short write.
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size() || !f.commit())
        throw EVUVuException(QStringLiteral("Erro ao gerar PDF. Arquivo: ") + arquivo +
                             QStringLiteral(" não pode ser gravado"));
}

// The stream belongs to the caller, who must have opened it for writing; it is not closed here. A
// count below the PDF's size is treated as failure, though bytes already accepted stay in the
// device.
void TDFeReportFortes::GravarPDF(const QByteArray& pdf, QIODevice& stream)
{
    if (stream.write(pdf) != pdf.size())
        throw EVUVuException(QStringLiteral("Erro ao gerar PDF. O PDF não pôde ser gravado no stream"));
}

void TDFeReportFortes::ImprimirOuVisualizar(const std::vector<const rl::TDocumentoPreparado*>& documentos,
                                            const rl::TInfoPDF& info, const QString& titulo,
                                            const rl::TRelatorio& lider, const dfe::TVUVuDFeReport& componente)
{
    // A preview shows the documents as one PDF and ends here, without asking for the printer.
    if (componente.MostraPreview) {
        rl::Visualizar(rl::GerarPDF(documentos, info), titulo);
        return;
    }
    QPrinter& impressora = rl::ImpressoraAtual();
    // Closing the dialog without accepting is a normal way out and raises no error, unlike a print
    // job that cannot start.
    if (lider.mostrarDialogo && !rl::MostrarDialogoImpressora(impressora))
        return;
    if (!rl::Imprimir(documentos, impressora))
        throw EVUVuException(QStringLiteral("A impressora ") + impressora.printerName() +
                             QStringLiteral(" não pôde iniciar a impressão"));
}

// Fills title and keywords in place and leaves the author and creator set by the form's
// constructor. The total is added on request; the disablement form leaves it out.
void TDFeReportFortes::InformacoesNota(rl::TInfoPDF& info, const QString& documento, const TNFe& nota,
                                       const QString& numero, bool comValor)
{
    info.titulo = documento + QStringLiteral(" - Nota fiscal nº ") + numero;
    info.palavrasChave = QStringLiteral("Número:") + numero + QStringLiteral("; Data de emissão: ") +
                         FormatarDataBR(nota.Ide.dEmi) + QStringLiteral("; Destinatário: ") + nota.Dest.xNome +
                         QStringLiteral("; CNPJ: ") + nota.Dest.CNPJCPF;
    if (comValor)
        info.palavrasChave += QStringLiteral("; Valor total: ") + dfe::FormatarNumeroBR(nota.Total.ICMSTot.vNF);
}

QString TDFeReportFortes::Autor()
{
    return QStringLiteral("Tavoren");
}

namespace {

// The note's number in the PDF information: "000.004.321", or the plain number when the component says so.
QString NumeroNota(const TVUVuNFeDANFeRL& danfe, const TNFe& nota, bool sempreFormatado = false)
{
    // sempreFormatado overrides the component's choice. The disablement form passes true, so its
    // number has the dotted form whatever the setting.
    return danfe.FormatarNumeroDocumento || sempreFormatado
               ? dfe::FormatarNumeroBR(nota.Ide.nNF, QStringLiteral("000,000,000"))
               : QString::number(nota.Ide.nNF);
}

} // namespace

// ---- base form ------------------------------------------------------------------------------------------------

TfrlDANFeRL::TfrlDANFeRL()
{
    RLNFe.titulo = QStringLiteral("DANFe");
    // The layout lays its bands out and fills them as its report starts; a rescaled form is scaled as laid out.
    RLNFe.AntesDeImprimir = [this](bool& imprimir) {
        RLNFeBeforePrint(imprimir);
        // A layout can refuse to print by clearing the flag, and a refused form need not be
        // scaled.
        if (imprimir)
            TDFeReportFortes::AplicarEscala(RLNFe, *fpDANFe);
    };
    RLPDFFilter1.info.autor = TDFeReportFortes::Autor();
    RLPDFFilter1.info.criador = TDFeReportFortes::Autor() + QStringLiteral(" - DANFE");
}

// Needs fpNFe and fpDANFe, so Criar calls it after setting both and the constructor cannot.
void TfrlDANFeRL::DefinirInformacoes()
{
    TDFeReportFortes::InformacoesNota(RLPDFFilter1.info, QStringLiteral("DANFE"), *fpNFe,
                                      NumeroNota(*fpDANFe, *fpNFe), true);
}

// The form keeps the addresses of the component and the note without owning them, so both must
// outlive it. The difference value is handed on for layouts to use: 0 from the printing path, 10
// from the PDF paths.
std::unique_ptr<TfrlDANFeRL> TfrlDANFeRL::Criar(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe, TNFe& nota,
                                                int diferencaPDF)
{
    std::unique_ptr<TfrlDANFeRL> f = fabrica();
    f->fpNFe = &nota;
    f->fpDANFe = &danfe;
    f->fpAuxDiferencaPDF = diferencaPDF;
    f->DefinirInformacoes();
    return f;
}

void TfrlDANFeRL::ImprimirNotas(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe, const QList<TNFe*>& notas)
{
    // An empty list ends here, because front and back further down need at least one form.
    if (notas.isEmpty())
        return;
    // The forms are kept until the end of the method, since the first still supplies title and
    // dialog flag and the last the PDF information.
    std::vector<std::unique_ptr<TfrlDANFeRL>> formularios;
    std::vector<rl::TDocumentoPreparado> preparados;
    preparados.reserve(notas.size());
    for (TNFe* nota : notas) {
        formularios.push_back(Criar(fabrica, danfe, *nota, 0));
        TfrlDANFeRL& f = *formularios.back();
        // The whole chain is one job on one printer, so the printer is set up once, from the first
        // form, which also leads in ImprimirOuVisualizar.
        if (formularios.size() == 1)
            TDFeReportFortes::AplicarImpressao(f.RLNFe, danfe);
        preparados.push_back(f.RLNFe.Preparar());
    }
    // Pointers into preparados are taken after the loop, when the vector no longer grows; an
    // address taken earlier would depend on the reserved capacity to stay valid.
    std::vector<const rl::TDocumentoPreparado*> cadeia;
    for (const auto& p : preparados)
        cadeia.push_back(&p);
    const TfrlDANFeRL& primeiro = *formularios.front();
    TDFeReportFortes::ImprimirOuVisualizar(cadeia, formularios.back()->RLPDFFilter1.info, primeiro.RLNFe.titulo,
                                           primeiro.RLNFe, danfe);
}

void TfrlDANFeRL::SalvarPDFNota(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe, TNFe& nota,
                                const QString& arquivo)
{
    std::unique_ptr<TfrlDANFeRL> f = Criar(fabrica, danfe, nota, 10);
    TDFeReportFortes::AplicarImpressao(f->RLNFe, danfe);
    // Placed before Preparar so that a missing file name or a folder that cannot be created raises
    // its error before the layout work is done.
    TDFeReportFortes::PrepararArquivoPDF(f->RLPDFFilter1, danfe, arquivo);
    const rl::TDocumentoPreparado doc = f->RLNFe.Preparar();
    TDFeReportFortes::GravarPDF(rl::GerarPDF({&doc}, f->RLPDFFilter1.info), f->RLPDFFilter1.arquivo);
}

// Writes all notes to the stream as a single PDF, in the order of the list and with the
// information of the last one.
void TfrlDANFeRL::SalvarPDFNota(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe, const QList<TNFe*>& notas,
                                QIODevice& stream)
{
    std::vector<std::unique_ptr<TfrlDANFeRL>> formularios;
    std::vector<rl::TDocumentoPreparado> preparados;
    preparados.reserve(notas.size());
    for (TNFe* nota : notas) {
        formularios.push_back(Criar(fabrica, danfe, *nota, 10));
        TfrlDANFeRL& f = *formularios.back();
        TDFeReportFortes::AplicarImpressao(f.RLNFe, danfe);
        f.RLPDFFilter1.mostrarProgresso = danfe.MostraStatus;
        preparados.push_back(f.RLNFe.Preparar());
    }
    std::vector<const rl::TDocumentoPreparado*> cadeia;
    for (const auto& p : preparados)
        cadeia.push_back(&p);
    // An empty list is not turned away here, so the guard is needed before back; the PDF then
    // carries default information.
    const rl::TInfoPDF info = formularios.empty() ? rl::TInfoPDF{} : formularios.back()->RLPDFFilter1.info;
    TDFeReportFortes::GravarPDF(rl::GerarPDF(cadeia, info), stream);
}

// ---- event form -----------------------------------------------------------------------------------------------

TfrlDANFeEventoRL::TfrlDANFeEventoRL()
{
    RLEvento.titulo = QStringLiteral("DANFe");
    // Works like the hook of the note form, with the event's own layout method: build and fill
    // first, then scale if printing was not refused.
    RLEvento.AntesDeImprimir = [this](bool& imprimir) {
        RLEventoBeforePrint(imprimir);
        if (imprimir)
            TDFeReportFortes::AplicarEscala(RLEvento, *fpDANFe);
    };
    RLPDFFilter1.info.autor = TDFeReportFortes::Autor();
    RLPDFFilter1.info.criador = TDFeReportFortes::Autor() + QStringLiteral(" - Eventos da NF-e");
}

// The event is required, the note optional. Without a note, title and keywords of the PDF
// information are not filled in, and layouts must expect fpNFe to be null.
std::unique_ptr<TfrlDANFeEventoRL> TfrlDANFeEventoRL::Criar(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe,
                                                          TInfEventoCollectionItem& evento, TNFe* nota)
{
    std::unique_ptr<TfrlDANFeEventoRL> f = fabrica();
    f->fpDANFe = &danfe;
    f->fpEvento = &evento;
    TDFeReportFortes::AplicarImpressao(f->RLEvento, danfe);
    f->fpNFe = nota;
    if (nota)
        TDFeReportFortes::InformacoesNota(f->RLPDFFilter1.info, QStringLiteral("Evento"), *nota,
                                          NumeroNota(danfe, *nota), true);
    return f;
}

void TfrlDANFeEventoRL::ImprimirEvento(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe,
                                       TInfEventoCollectionItem& evento, TNFe* nota)
{
    std::unique_ptr<TfrlDANFeEventoRL> f = Criar(fabrica, danfe, evento, nota);
    // In a preview the window title becomes the digits of the note's access key. Without a note,
    // or when printing directly, the title from the constructor remains.
    if (danfe.MostraPreview && nota)
        f->RLEvento.titulo = SomenteDigitos(nota->infNFe.Id);
    const rl::TDocumentoPreparado doc = f->RLEvento.Preparar();
    TDFeReportFortes::ImprimirOuVisualizar({&doc}, f->RLPDFFilter1.info, f->RLEvento.titulo, f->RLEvento, danfe);
}

void TfrlDANFeEventoRL::SalvarPDFEvento(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe,
                                        TInfEventoCollectionItem& evento, TNFe* nota, const QString& arquivo)
{
    std::unique_ptr<TfrlDANFeEventoRL> f = Criar(fabrica, danfe, evento, nota);
    TDFeReportFortes::PrepararArquivoPDF(f->RLPDFFilter1, danfe, arquivo);
    const rl::TDocumentoPreparado doc = f->RLEvento.Preparar();
    TDFeReportFortes::GravarPDF(rl::GerarPDF({&doc}, f->RLPDFFilter1.info), f->RLPDFFilter1.arquivo);
}

// Joins several events in one PDF. Each entry must have an event, since its pointer is
// dereferenced, while its note may be null.
void TfrlDANFeEventoRL::SalvarPDFEvento(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe,
                                        const QList<TEventoComNota>& eventos, QIODevice& stream)
{
    std::vector<std::unique_ptr<TfrlDANFeEventoRL>> formularios;
    std::vector<rl::TDocumentoPreparado> preparados;
    preparados.reserve(eventos.size());
    for (const TEventoComNota& e : eventos) {
        formularios.push_back(Criar(fabrica, danfe, *e.evento, e.nota));
        formularios.back()->RLPDFFilter1.mostrarProgresso = danfe.MostraStatus;
        preparados.push_back(formularios.back()->RLEvento.Preparar());
    }
    std::vector<const rl::TDocumentoPreparado*> cadeia;
    for (const auto& p : preparados)
        cadeia.push_back(&p);
    const rl::TInfoPDF info = formularios.empty() ? rl::TInfoPDF{} : formularios.back()->RLPDFFilter1.info;
    TDFeReportFortes::GravarPDF(rl::GerarPDF(cadeia, info), stream);
}

// ---- disablement form -----------------------------------------------------------------------------------------

TfrmNFeDAInutRL::TfrmNFeDAInutRL()
{
    RLNFeInut.AntesDeImprimir = [this](bool& imprimir) {
        RLNFeInutBeforePrint(imprimir);
        if (!imprimir)
            return;
        // Frames get a thickness of 1 when the target is a PDF. This has to follow the layout
        // method, which may create the rectangles, and precede the scaling so that they are scaled
        // with the rest.
        if (m_paraPDF)
            for (rl::TControle* c : RLNFeInut.Controles())
                if (auto* r = dynamic_cast<rl::TRetangulo*>(c))
                    r->espessura = 1;
        TDFeReportFortes::AplicarEscala(RLNFeInut, *fpDANFe);
    };
    RLPDFFilter1.info.autor = TDFeReportFortes::Autor();
    RLPDFFilter1.info.criador = TDFeReportFortes::Autor() + QStringLiteral(" - Inutilização da NF-e");
}

std::unique_ptr<TfrmNFeDAInutRL> TfrmNFeDAInutRL::Criar(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe,
                                                        TinutNFe& inutilizacao, TNFe* nota, bool paraPDF)
{
    std::unique_ptr<TfrmNFeDAInutRL> f = fabrica();
    f->fpDANFe = &danfe;
    f->fpInutNFe = &inutilizacao;
    // Must be set before Preparar, because the hook reads it to decide on the frame thickness.
    f->m_paraPDF = paraPDF;
    TDFeReportFortes::AplicarImpressao(f->RLNFeInut, danfe);
    f->fpNFe = nota;
    // Title and keywords are filled for PDF output with a note at hand; on the printing path the
    // information keeps just author and creator.
    if (nota && paraPDF)
        TDFeReportFortes::InformacoesNota(f->RLPDFFilter1.info, QStringLiteral("Inutilização"), *nota,
                                          NumeroNota(danfe, *nota, true), false);
    return f;
}

void TfrmNFeDAInutRL::ImprimirInutilizacao(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe, TinutNFe& inutilizacao,
                                           TNFe* nota)
{
    std::unique_ptr<TfrmNFeDAInutRL> f = Criar(fabrica, danfe, inutilizacao, nota, false);
    const rl::TDocumentoPreparado doc = f->RLNFeInut.Preparar();
    TDFeReportFortes::ImprimirOuVisualizar({&doc}, f->RLPDFFilter1.info, f->RLNFeInut.titulo, f->RLNFeInut, danfe);
}

void TfrmNFeDAInutRL::SalvarPDFInutilizacao(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe,
                                            TinutNFe& inutilizacao, TNFe* nota, const QString& arquivo)
{
    std::unique_ptr<TfrmNFeDAInutRL> f = Criar(fabrica, danfe, inutilizacao, nota, true);
    TDFeReportFortes::PrepararArquivoPDF(f->RLPDFFilter1, danfe, arquivo);
    const rl::TDocumentoPreparado doc = f->RLNFeInut.Preparar();
    TDFeReportFortes::GravarPDF(rl::GerarPDF({&doc}, f->RLPDFFilter1.info), f->RLPDFFilter1.arquivo);
}

// Has no file to prepare, so just the progress flag is copied to the filter before the form is
// prepared and written to the caller's stream.
void TfrmNFeDAInutRL::SalvarPDFInutilizacao(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe,
                                            TinutNFe& inutilizacao, TNFe* nota, QIODevice& stream)
{
    std::unique_ptr<TfrmNFeDAInutRL> f = Criar(fabrica, danfe, inutilizacao, nota, true);
    f->RLPDFFilter1.mostrarProgresso = danfe.MostraStatus;
    const rl::TDocumentoPreparado doc = f->RLNFeInut.Preparar();
    TDFeReportFortes::GravarPDF(rl::GerarPDF({&doc}, f->RLPDFFilter1.info), stream);
}

// ---- controls -------------------------------------------------------------------------------------------------

void TFormularioRL::Texto(const QString& nome, const QString& texto) const
{
    // value yields a null pointer for an unknown name and both casts then fail, so the call does
    // nothing. The same holds for controls that carry no text, such as lines and images.
    rl::TControle* c = m_controles.value(nome);
    if (auto* r = dynamic_cast<rl::TRotulo*>(c))
        r->texto = texto;
    else if (auto* m = dynamic_cast<rl::TMemo*>(c))
        m->texto = texto;
}

void TFormularioRL::Mostrar(const QString& nome, bool visivel) const
{
    // Works for every kind of control, since visibility belongs to the common base type; an
    // unknown name is ignored.
    if (rl::TControle* c = m_controles.value(nome))
        c->visivel = visivel;
}

namespace {

// A text control with its font size, weight, alignment and tag.
template <typename T>
T* NovoTexto(rl::TBanda* b, const QString& nome, const QRectF& r, const QString& texto, int tamanho, bool negrito,
             rl::TAlinhamento alinhamento, int tag)
{
    // The band creates the control and hands back a pointer to it. Registration is left to Rotulo
    // and Memo, because this function stands outside the form class.
    auto* c = b->Adicionar<T>(nome, r);
    c->texto = texto;
    c->fonte.tamanho = tamanho;
    c->fonte.negrito = negrito;
    c->alinhamento = alinhamento;
    c->tag = tag;
    return c;
}

} // namespace

// Creates a label on the band and registers it, so that Texto can fill it later by name. The
// returned pointer lets the layout set further properties, as in hiding it or tying it to the
// band's bottom.
rl::TRotulo* TFormularioRL::Rotulo(rl::TBanda* b, const QString& nome, const QRectF& r, const QString& texto,
                                 int tamanho, bool negrito, rl::TAlinhamento alinhamento, int tag)
{
    auto* c = NovoTexto<rl::TRotulo>(b, nome, r, texto, tamanho, negrito, alinhamento, tag);
    Registrar(c);
    return c;
}

rl::TMemo* TFormularioRL::Memo(rl::TBanda* b, const QString& nome, const QRectF& r, const QString& texto,
                             int tamanho, bool negrito, rl::TAlinhamento alinhamento, int tag)
{
    auto* c = NovoTexto<rl::TMemo>(b, nome, r, texto, tamanho, negrito, alinhamento, tag);
    Registrar(c);
    return c;
}

// Gives access to the font without the caller knowing the control's type. The result is null for
// controls that are neither label nor memo, and for a null argument.
rl::TFonteTexto* TFormularioRL::Fonte(rl::TControle* c)
{
    if (auto* r = dynamic_cast<rl::TRotulo*>(c))
        return &r->fonte;
    if (auto* m = dynamic_cast<rl::TMemo*>(c))
        return &m->fonte;
    return nullptr;
}

// Index counts from 0. Null is returned without a note or outside the list, so callers must test
// the result; otherwise it points into the note itself and lasts no longer than the note's list
// stays unchanged.
const TDetCollectionItem* TfrlDANFeRL::Item(int indice) const
{
    return fpNFe && indice >= 0 && indice < fpNFe->Det.Count() ? &fpNFe->Det[indice] : nullptr;
}

rl::TLinha* TFormularioRL::Linha(rl::TBanda* b, const QString& nome, const QRectF& r, double espessura)
{
    auto* c = b->Adicionar<rl::TLinha>(nome, r);
    c->espessura = espessura;
    Registrar(c);
    return c;
}

// Registered like the other controls, and also found by type: the disablement form looks for
// rectangles to set their thickness for PDF output.
rl::TRetangulo* TFormularioRL::Quadro(rl::TBanda* b, const QString& nome, const QRectF& r, double espessura)
{
    auto* c = b->Adicionar<rl::TRetangulo>(nome, r);
    c->espessura = espessura;
    Registrar(c);
    return c;
}

} // namespace tavoren::nfe
