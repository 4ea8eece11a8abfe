#include "DFeReportFortes.h"

#include "NFeDANFeRL.h"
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

QString NomeAteBarra(const QString& nome)
{
    return nome.section(QLatin1Char('|'), 0, 0);
}

} // namespace

// ---- shared steps ---------------------------------------------------------------------------------------------

void TDFeReportFortes::AplicarImpressao(rl::TRelatorio& relatorio, const dfe::TVUVuDFeReport& componente)
{
    relatorio.mostrarProgresso = componente.MostraStatus;
    relatorio.mostrarDialogo = componente.MostraSetup && !componente.MostraPreview;
    if (componente.NumCopias() <= 0)
        return;
    QPrinter& impressora = rl::ImpressoraAtual();
    if (!componente.Impressora.isEmpty() && componente.Impressora != impressora.printerName()) {
        const QString procurado = NomeAteBarra(componente.Impressora);
        for (const QString& nome : QPrinterInfo::availablePrinterNames()) {
            if (NomeAteBarra(nome).compare(procurado, Qt::CaseInsensitive) == 0) {
                impressora.setPrinterName(nome);
                break;
            }
        }
    }
    if (impressora.duplex() != QPrinter::DuplexNone)
        impressora.setDuplex(QPrinter::DuplexNone);
    if (impressora.copyCount() != componente.NumCopias())
        impressora.setCopyCount(componente.NumCopias());
}

void TDFeReportFortes::AplicarMargens(rl::TRelatorio& relatorio, const dfe::TVUVuDFeReport& componente)
{
    relatorio.margemSuperior = rl::MmParaUnidades(componente.MargemSuperior);
    relatorio.margemInferior = rl::MmParaUnidades(componente.MargemInferior);
    relatorio.margemEsquerda = rl::MmParaUnidades(componente.MargemEsquerda);
    relatorio.margemDireita = rl::MmParaUnidades(componente.MargemDireita);
}

void TDFeReportFortes::PrepararArquivoPDF(rl::TFiltroPDF& filtro, const dfe::TVUVuDFeReport& componente,
                                         const QString& arquivo)
{
    QString nome = arquivo.trimmed();
    if (nome.isEmpty())
        throw EVUVuException(QStringLiteral("Erro ao gerar PDF. Arquivo não informado"));
    if (!nome.contains(QLatin1Char('/'))) {
        nome = QDir(dfe::PastaProgramaDFe()).filePath(nome);
    } else {
        const QString pasta = QFileInfo(nome).path();
        if (!QDir().mkpath(pasta))
            throw EVUVuException(QStringLiteral("Erro ao gerar PDF. Diretório: ") + pasta +
                                 QStringLiteral(" não pode ser criado"));
    }
    filtro.mostrarProgresso = componente.MostraStatus;
    filtro.arquivo = nome;
}

bool TDFeReportFortes::CarregarImagemLogo(rl::TImagem& imagem, const QString& logo)
{
    imagem.imagem = QImage();
    const QString texto = logo.trimmed();
    if (texto.isEmpty())
        return false;
    if (QFileInfo(texto).isFile())
        imagem.imagem.load(texto);
    else
        imagem.imagem = QImage::fromData(logo.toLatin1());
    return !imagem.imagem.isNull();
}

void TDFeReportFortes::AplicarLogoExpandido(rl::TImagem& imagem, const dfe::TExpandeLogoMarcaConfig& config)
{
    imagem.proporcional = config.Dimensionar;
    imagem.esticar = config.Esticar;
    if (config.Altura > 0 || config.Esquerda > 0 || config.Topo > 0 || config.Largura > 0)
        imagem.ret = QRectF(config.Esquerda, config.Topo, config.Largura, config.Altura);
}

void TDFeReportFortes::AplicarEscala(rl::TRelatorio& relatorio, const dfe::TVUVuDFeReport& componente)
{
    if (!componente.AlterarEscalaPadrao)
        return;
    const QScreen* tela = QGuiApplication::primaryScreen();
    const double ppp = tela && tela->logicalDotsPerInch() > 0 ? tela->logicalDotsPerInch() : 96.0;
    relatorio.Escalar(componente.NovaEscala / ppp);
}

void TDFeReportFortes::GravarPDF(const QByteArray& pdf, const QString& arquivo)
{
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size() || !f.commit())
        throw EVUVuException(QStringLiteral("Erro ao gerar PDF. Arquivo: ") + arquivo +
                             QStringLiteral(" não pode ser gravado"));
}

QString TDFeReportFortes::Autor()
{
    return QStringLiteral("Tavoren");
}

// ---- base form ------------------------------------------------------------------------------------------------

TfrlDANFeRL::TfrlDANFeRL()
{
    RLNFe.titulo = QStringLiteral("DANFe");
    // The layout lays its bands out and fills them as its report starts; a rescaled form is scaled as laid out.
    RLNFe.AntesDeImprimir = [this](bool& imprimir) {
        RLNFeBeforePrint(imprimir);
        if (imprimir)
            TDFeReportFortes::AplicarEscala(RLNFe, *fpDANFe);
    };
    RLPDFFilter1.info.autor = TDFeReportFortes::Autor();
    RLPDFFilter1.info.criador = TDFeReportFortes::Autor() + QStringLiteral(" - DANFE");
}

void TfrlDANFeRL::DefinirInformacoes()
{
    const TNFe& n = *fpNFe;
    const QString numero = fpDANFe->FormatarNumeroDocumento
                               ? dfe::FormatarNumeroBR(n.Ide.nNF, QStringLiteral("000,000,000"))
                               : QString::number(n.Ide.nNF);
    RLPDFFilter1.info.titulo = QStringLiteral("DANFE - Nota fiscal nº ") + numero;
    RLPDFFilter1.info.palavrasChave = QStringLiteral("Número:") + numero + QStringLiteral("; Data de emissão: ") +
                                      FormatarDataBR(n.Ide.dEmi) + QStringLiteral("; Destinatário: ") +
                                      n.Dest.xNome + QStringLiteral("; CNPJ: ") + n.Dest.CNPJCPF +
                                      QStringLiteral("; Valor total: ") +
                                      dfe::FormatarNumeroBR(n.Total.ICMSTot.vNF);
}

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
    if (notas.isEmpty())
        return;
    std::vector<std::unique_ptr<TfrlDANFeRL>> formularios;
    std::vector<rl::TDocumentoPreparado> preparados;
    preparados.reserve(notas.size());
    for (TNFe* nota : notas) {
        formularios.push_back(Criar(fabrica, danfe, *nota, 0));
        TfrlDANFeRL& f = *formularios.back();
        if (formularios.size() == 1)
            TDFeReportFortes::AplicarImpressao(f.RLNFe, danfe);
        preparados.push_back(f.RLNFe.Preparar());
    }
    std::vector<const rl::TDocumentoPreparado*> cadeia;
    for (const auto& p : preparados)
        cadeia.push_back(&p);
    const TfrlDANFeRL& primeiro = *formularios.front();
    if (danfe.MostraPreview) {
        rl::Visualizar(rl::GerarPDF(cadeia, formularios.back()->RLPDFFilter1.info), primeiro.RLNFe.titulo);
        return;
    }
    QPrinter& impressora = rl::ImpressoraAtual();
    if (primeiro.RLNFe.mostrarDialogo && !rl::MostrarDialogoImpressora(impressora))
        return;
    if (!rl::Imprimir(cadeia, impressora))
        throw EVUVuException(QStringLiteral("A impressora ") + impressora.printerName() +
                             QStringLiteral(" não pôde iniciar a impressão"));
}

void TfrlDANFeRL::SalvarPDFNota(const TFabrica& fabrica, TVUVuNFeDANFeRL& danfe, TNFe& nota,
                                const QString& arquivo)
{
    std::unique_ptr<TfrlDANFeRL> f = Criar(fabrica, danfe, nota, 10);
    TDFeReportFortes::AplicarImpressao(f->RLNFe, danfe);
    TDFeReportFortes::PrepararArquivoPDF(f->RLPDFFilter1, danfe, arquivo);
    const rl::TDocumentoPreparado doc = f->RLNFe.Preparar();
    TDFeReportFortes::GravarPDF(rl::GerarPDF({&doc}, f->RLPDFFilter1.info), f->RLPDFFilter1.arquivo);
}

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
    const rl::TInfoPDF info = formularios.empty() ? rl::TInfoPDF{} : formularios.back()->RLPDFFilter1.info;
    const QByteArray pdf = rl::GerarPDF(cadeia, info);
    if (stream.write(pdf) != pdf.size())
        throw EVUVuException(QStringLiteral("Erro ao gerar PDF. O PDF não pôde ser gravado no stream"));
}

void TfrlDANFeRL::Texto(const QString& nome, const QString& texto) const
{
    rl::TControle* c = m_controles.value(nome);
    if (auto* r = dynamic_cast<rl::TRotulo*>(c))
        r->texto = texto;
    else if (auto* m = dynamic_cast<rl::TMemo*>(c))
        m->texto = texto;
}

void TfrlDANFeRL::Mostrar(const QString& nome, bool visivel) const
{
    if (rl::TControle* c = m_controles.value(nome))
        c->visivel = visivel;
}

namespace {

// A text control with its font size, weight, alignment and tag.
template <typename T>
T* NovoTexto(rl::TBanda* b, const QString& nome, const QRectF& r, const QString& texto, int tamanho, bool negrito,
             rl::TAlinhamento alinhamento, int tag)
{
    auto* c = b->Adicionar<T>(nome, r);
    c->texto = texto;
    c->fonte.tamanho = tamanho;
    c->fonte.negrito = negrito;
    c->alinhamento = alinhamento;
    c->tag = tag;
    return c;
}

} // namespace

rl::TRotulo* TfrlDANFeRL::Rotulo(rl::TBanda* b, const QString& nome, const QRectF& r, const QString& texto,
                                 int tamanho, bool negrito, rl::TAlinhamento alinhamento, int tag)
{
    auto* c = NovoTexto<rl::TRotulo>(b, nome, r, texto, tamanho, negrito, alinhamento, tag);
    Registrar(c);
    return c;
}

rl::TMemo* TfrlDANFeRL::Memo(rl::TBanda* b, const QString& nome, const QRectF& r, const QString& texto,
                             int tamanho, bool negrito, rl::TAlinhamento alinhamento, int tag)
{
    auto* c = NovoTexto<rl::TMemo>(b, nome, r, texto, tamanho, negrito, alinhamento, tag);
    Registrar(c);
    return c;
}

const TDetCollectionItem* TfrlDANFeRL::Item(int indice) const
{
    return fpNFe && indice >= 0 && indice < fpNFe->Det.Count() ? &fpNFe->Det[indice] : nullptr;
}

rl::TLinha* TfrlDANFeRL::Linha(rl::TBanda* b, const QString& nome, const QRectF& r, double espessura)
{
    auto* c = b->Adicionar<rl::TLinha>(nome, r);
    c->espessura = espessura;
    Registrar(c);
    return c;
}

rl::TRetangulo* TfrlDANFeRL::Quadro(rl::TBanda* b, const QString& nome, const QRectF& r, double espessura)
{
    auto* c = b->Adicionar<rl::TRetangulo>(nome, r);
    c->espessura = espessura;
    Registrar(c);
    return c;
}

} // namespace tavoren::nfe
