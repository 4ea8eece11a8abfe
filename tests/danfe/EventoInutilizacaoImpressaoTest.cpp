// The prints of NF-e events and of a number disablement as a user meets them: events and a disablement answered
// by the tax authority stand-in, printed through the print component's entry points into PDFs that pdftotext,
// pdffonts, pdfinfo and zbarimg read back.

#include "DANFeTeste.h"
#include "dfe/DFeListaDocumentos.h"
#include "dfe/DFeUtil.h"
#include "nfe/danfe/layouts/DANFeEventoRLRetrato.h"
#include "nfe/danfe/layouts/NFeDANFeRL.h"
#include "nfe/model/NFeException.h"
#include "nfe/ws/EventoNFe.h"
#include "nfe/ws/NFeInutilizacao.h"
#include "nfe/ws/NFeWebServices.h"
#include "tests/nfe/ComponenteNFeTeste.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using namespace tavoren;
using namespace tavoren::dfe;
using namespace tavoren::nfe;
using namespace tavoren::nfe::teste;

namespace {

// The "|" is the line break the prints honour: the correction letter's case wants each half to
// begin a line of its own, so text added here needs its piece listed among that case's line
// beginnings too.
const QString kCorrecao = QStringLiteral("Peso bruto corrigido para 12,5 kg|Volumes: 3 caixas de papelao");
// Searched for as one string in the raw text of the PDF, so it has no "|" and must stay short
// enough to print on one line; a wrap would split it with a line break and the search would miss
// it.
const QString kJustificativa = QStringLiteral("Pedido cancelado pelo cliente antes da saida da mercadoria");

// An NF-e component with the stand-in, its print component linked, and PDFs kept with TAVOREN_MANTER_PDF.
class ImpressaoEventosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT, since every PDF of the fixture goes into this folder: without it the later
        // failures would say nothing about the prints.
        ASSERT_TRUE(pdfs.isValid());
        if (!qEnvironmentVariableIsEmpty("TAVOREN_MANTER_PDF")) {
            // QTemporaryDir deletes its folder when the fixture is destroyed, so keeping the PDFs
            // means turning that off before the test ends.
            pdfs.setAutoRemove(false);
            std::printf("PDFs in %s\n", qPrintable(pdfs.path()));
        }
        // With the preview on, the printing entry points hand the PDF to the viewer instead of the
        // printer. One test turns it on for a moment, with a viewer of its own.
        danfe.MostraPreview = false;
        danfe.setPathPDF(pdfs.path());
        danfe.setVUVuNFe(&t.nfe);
    }

    // Note 1234 of series 1 issued on 15/01/2024, authorised by the stand-in.
    TNFe Autorizada()
    {
        NotaFiscal& n = t.nfe.NotasFiscais().Add();
        // The assignment of the sample note replaces the whole note, including the verProc the
        // component gave it in Add; it is saved here and put back after.
        const QString verProc = n.NFe.Ide.verProc;
        n.NFe = NFeCompleta(55);
        n.NFe.Ide.verProc = verProc;
        n.NFe.Ide.nNF = 1234;
        n.NFe.Ide.cNF = 10001234;
        n.NFe.Ide.dEmi = QDateTime(QDate(2024, 1, 15), QTime(9, 0));
        // Signing comes after the last change to the fields: the signature covers them, and the
        // access key the tests read from infNFe.Id carries the number 1234 and the month 01/24 set
        // above.
        n.Assinar();
        TNFeRecepcao& enviar = t.nfe.WebServices().Enviar;
        enviar.Lote = QStringLiteral("1");
        // Sent synchronously, so the note's status can be checked as soon as Executar returns,
        // with no second request for the result.
        enviar.Sincrono = true;
        EXPECT_TRUE(enviar.Executar()) << qPrintable(enviar.Msg);
        EXPECT_EQ(n.CStat(), 100);
        // Returned as a copy, so the caller's note stays valid when the component's list of notes
        // is cleared later.
        return n.NFe;
    }

    // The event sent alone and answered; what the component then holds of it.
    TInfEventoCollectionItem Enviar(const std::function<void(TInfEvento&)>& preencher, int cStat)
    {
        TEventoNFe& lista = t.nfe.EventoNFe();
        // The lot takes the events in this list, so those of an earlier call are dropped first.
        // Items referred to from before are gone after this.
        lista.Evento.Clear();
        TInfEventoCollectionItem& item = *lista.Evento.New();
        // Five seconds back, so that the event is not dated after the moment it is answered. It is
        // set before `preencher` runs, which may therefore replace it.
        item.InfEvento.dhEvento = QDateTime::currentDateTime().addSecs(-5);
        preencher(item.InfEvento);
        // The lot number is raised before use: the first lot of a test is 11, and each later one
        // has a number of its own.
        EXPECT_TRUE(t.nfe.EnviarEvento(++m_lote)) << qPrintable(t.nfe.WebServices().EnvEvento.Msg);
        // The answer is read through the same reference that was filled in, so this also checks
        // that the component stores the result in the event it sent.
        EXPECT_EQ(item.RetInfEvento.cStat, cStat) << qPrintable(item.RetInfEvento.xMotivo);
        // A copy: the next call clears the list and destroys `item`, while the caller's event
        // keeps its answer. The original stays in the list until then.
        return item;
    }

    // The PDF the stream entry point writes of the one event the component holds, with the note or without.
    QString Pdf(const TInfEventoCollectionItem& evento, TNFe* nota, const QString& nome)
    {
        // Clearing destroys the list's items before `evento` is copied in, so `evento` must not
        // refer to an item of this list. The tests pass the copies Enviar returns or events built
        // by hand.
        t.nfe.EventoNFe().Evento.Clear();
        *t.nfe.EventoNFe().Evento.New() = evento;
        const QString arquivo = pdfs.filePath(nome);
        // The file is closed by its destructor when the method returns, so its bytes are on disk
        // before the caller starts an outside program on it.
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        danfe.ImprimirEVENTOPDF(&f, nota);
        return arquivo;
    }

    // Declared before `danfe`, so it is destroyed after it: the print component is linked to
    // `t.nfe` and must not outlive it.
    ComponenteNFeTeste t{true};
    TVUVuNFeDANFeRL danfe;
    QTemporaryDir pdfs;
    qint64 m_lote = 10;
};

// The lines of a PDF's text, each with its runs of blanks as one (as pdftotext gives them).
QStringList Linhas(const QString& texto)
{
    // simplified() also trims the ends and drops the form feed pdftotext puts between pages, so a
    // page's first line can be compared like the others.
    QStringList r;
    for (const QString& l : texto.split(QLatin1Char('\n')))
        r << l.simplified();
    return r;
}

bool ComecaAlgumaLinha(const QStringList& linhas, const QString& inicio)
{
    // The wanted text gets the same treatment as the lines: "Valor do ICMS   : 222,22" is padded
    // in the print and becomes "Valor do ICMS : 222,22" on both sides. Unsimplified, the padded
    // beginnings would match nothing.
    const QString procurado = inicio.simplified();
    return std::any_of(linhas.begin(), linhas.end(), [&](const QString& l) { return l.startsWith(procurado); });
}

// Name and font of each text the prepared event shows.
QHash<QString, rl::TFonteTexto> Fontes(TVUVuNFeDANFeRL& danfe, TInfEventoCollectionItem& evento, TNFe* nota)
{
    // Works on the layout itself, without writing a PDF: the form borrows the three pointers, and
    // Preparar lays out the page from the settings `danfe` has at this moment. Changing a font
    // setting therefore needs a new call.
    TfrlDANFeEventoRLRetrato f;
    f.fpDANFe = &danfe;
    f.fpEvento = &evento;
    f.fpNFe = nota;
    const rl::TDocumentoPreparado doc = f.RLEvento.Preparar();
    // Keyed by control name, so controls that share a name count once, with the font of the last
    // one. Controls that are neither labels nor memos are left out.
    QHash<QString, rl::TFonteTexto> r;
    for (const auto& c : doc.paginas.front().controles) {
        if (auto* rotulo = dynamic_cast<const rl::TRotulo*>(c.get()))
            r.insert(c->nome, rotulo->fonte);
        else if (auto* memo = dynamic_cast<const rl::TMemo*>(c.get()))
            r.insert(c->nome, memo->fonte);
    }
    return r;
}

} // namespace

TEST_F(ImpressaoEventosTest, EventsAnsweredByTheAuthority)
{
    TNFe nota = Autorizada();
    const QString chave = SomenteDigitos(nota.infNFe.Id);
    // The key is 44 digits: state (2), year and month (4), CNPJ (14), model (2), series (3),
    // number (9) and the rest. So the month starts at 2 and the number at 2+4+14+2+3 = 25. The
    // expected texts below rest on both.
    ASSERT_EQ(chave.mid(2, 4), QStringLiteral("2401"));
    ASSERT_EQ(chave.mid(25, 9), QStringLiteral("000001234"));

    const TInfEventoCollectionItem cce = Enviar(
        [&](TInfEvento& e) {
            e.tpEvento = teCCe;
            e.chNFe = chave;
            e.detEvento.xCorrecao = kCorrecao;
        },
        135);
    const TInfEventoCollectionItem canc = Enviar(
        [&](TInfEvento& e) {
            e.tpEvento = teCancelamento;
            e.chNFe = chave;
            e.detEvento.xJust = kJustificativa;
        },
        135);
    // A contingency registration of a note not yet authorised, without the note in the list.
    t.nfe.NotasFiscais().Clear();
    // The key carries the same issuer and the same month as the event's details below, so the
    // event describes one consistent note, number 1235, which the component does not hold.
    const QString chaveEPEC = GerarChaveAcesso(35, QDateTime(QDate(2024, 1, 16), QTime(8, 0)),
                                               QStringLiteral("11222333000181"), 1, 1235, 4, 10001235, 55);
    const TInfEventoCollectionItem epec = Enviar(
        [&](TInfEvento& e) {
            e.tpEvento = teEPECNFe;
            e.chNFe = chaveEPEC;
            e.CNPJ = QStringLiteral("11222333000181");
            TDetEvento& d = e.detEvento;
            d.cOrgaoAutor = 35;
            d.verAplic = QStringLiteral("Tavoren");
            d.dhEmi = QDateTime(QDate(2024, 1, 16), QTime(8, 0));
            d.IE = QStringLiteral("110042490114");
            d.dest.UF = QStringLiteral("SP");
            d.dest.CNPJCPF = QStringLiteral("11444777000161");
            d.dest.IE = QStringLiteral("244123457116");
            // The three values test the formatting: 1234.56 needs the thousands point, and 1.5
            // must be filled up to "1,50".
            d.vNF = 1234.56;
            d.vICMS = 222.22;
            d.vST = 1.5;
        },
        136);
    // Built by hand and not sent, so its answer stays at the defaults: the print must not show
    // that as "0 - " in the status. The event time is fixed so that its printed form can be
    // checked to the second.
    TInfEventoCollectionItem pendente;
    pendente.InfEvento.tpEvento = teCancelamento;
    pendente.InfEvento.chNFe = chave;
    pendente.InfEvento.detEvento.xJust = kJustificativa;
    pendente.InfEvento.dhEvento = QDateTime(QDate(2024, 1, 20), QTime(14, 30, 5));

    // Taken from the answer itself, as the registration time changes with each run.
    const QString registroCCe = FormatarDataHoraBR(cce.RetInfEvento.dhRegEvento);
    struct Caso {
        const char* nome;
        const TInfEventoCollectionItem* evento;
        bool comNota;
        TNomeFonte fonte;
        // Looked for anywhere in the text exactly as pdftotext gives it, blanks included;
        // `inicioDeLinha` is compared with the blanks reduced.
        QStringList esperados;
        QStringList ausentes;
        QStringList inicioDeLinha; // lines that begin so
        // For short values that also occur inside longer ones: "001" is part of "000.001.234", so
        // a plain search would find it even if the series were not printed.
        QStringList palavras = {}; // words standing alone
    };
    // The cases point to the local events above, so these must live until the loop ends. The cases
    // of one event differ in the note passed or in the font.
    const Caso casos[] = {
        {"correction letter: its conditions one a line, its correction, no justification",
         &cce,
         true,
         nfTimesNewRoman,
         {QStringLiteral("CARTA DE CORREÇÃO ELETRÔNICA"), QStringLiteral("CONDIÇÕES DE USO"),
          QStringLiteral("CORREÇÃO"), QStringLiteral("135 - Evento registrado e vinculado a NF-e"),
          cce.RetInfEvento.nProt, registroCCe, QStringLiteral("HOMOLOGAÇÃO - SEM VALOR FISCAL"),
          QStringLiteral("Carta de Correcao"), QStringLiteral("EMITENTE"), FormatarDataHoraBR(cce.InfEvento.dhEvento)},
         {QStringLiteral("JUSTIFICATIVA")},
         {QStringLiteral("VERSÃO DO EVENTO"), QStringLiteral("1.00"), QStringLiteral("I - as variaveis"), QStringLiteral("II - a correcao"), QStringLiteral("III - a data"),
          QStringLiteral("Peso bruto corrigido para 12,5 kg"), QStringLiteral("Volumes: 3 caixas de papelao")}},
        {"the key's parts",
         &cce,
         true,
         nfTimesNewRoman,
         {FormatarChaveAcesso(chave), QStringLiteral("MÊS / ANO DA EMISSÃO")},
         {},
         {},
         {QStringLiteral("55"), QStringLiteral("001"), QStringLiteral("000.001.234"), QStringLiteral("01/24")}},
        {"cancellation without its note: header, NF-e, event and justification only",
         &canc,
         false,
         nfTimesNewRoman,
         {QStringLiteral("CANCELAMENTO DE NF-E"), QStringLiteral("JUSTIFICATIVA"), kJustificativa,
          QStringLiteral("NOTA FISCAL ELETRÔNICA"), QStringLiteral("Não possui valor fiscal"),
          QStringLiteral("CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA.")},
         {QStringLiteral("EMITENTE"), QStringLiteral("DESTINATÁRIO / REMETENTE"), QStringLiteral("CONDIÇÕES DE USO"),
          QStringLiteral("CORREÇÃO")},
         {}},
        {"cancellation with its note: issuer and recipient too",
         &canc,
         true,
         nfTimesNewRoman,
         {QStringLiteral("EMITENTE"), QStringLiteral("ORVANE DISTRIBUIDORA LTDA"), QStringLiteral("11.222.333/0001-81"),
          QStringLiteral("RUA DAS FLORES, 100"), QStringLiteral("01001-000"), QStringLiteral("DESTINATÁRIO / REMETENTE"),
          QStringLiteral("CLIENTE EXEMPLO COMERCIO LTDA"), QStringLiteral("11.444.777/0001-61"),
          QStringLiteral("AVENIDA BRASIL, 2000 SALA 3"), QStringLiteral("13010-000"), kJustificativa},
         {QStringLiteral("CONDIÇÕES DE USO")},
         {}},
        {"unanswered event: no status, no registration time, an empty protocol",
         &pendente,
         false,
         nfTimesNewRoman,
         {QStringLiteral("CANCELAMENTO DE NF-E"), QStringLiteral("STATUS"), QStringLiteral("PROTOCOLO"),
          QStringLiteral("20/01/2024 14:30:05")},
         {QStringLiteral("0 - "), QStringLiteral("Evento registrado")},
         {}},
        {"EPEC: the description's four lines, no correction",
         &epec,
         false,
         nfTimesNewRoman,
         {QStringLiteral("EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA - EPEC"), QStringLiteral("DESCRIÇÃO"),
          QStringLiteral("136 - Evento registrado, mas não vinculado a NF-e")},
         {QStringLiteral("CORREÇÃO"), QStringLiteral("JUSTIFICATIVA")},
         {QStringLiteral("Destinatário    : 11444777000161"), QStringLiteral("Valor da Nota   : 1.234,56"),
          QStringLiteral("Valor do ICMS   : 222,22"), QStringLiteral("Valor do ICMS ST: 1,50")}},
        {"Courier New",
         &canc,
         true,
         nfCourierNew,
         {QStringLiteral("CANCELAMENTO DE NF-E"), kJustificativa},
         {},
         {}},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Set in each round because the setting lasts: the last case leaves Courier New in force
        // for the prints after the loop.
        danfe.Fonte.Nome = c.fonte;
        // The component's list of notes was emptied before the EPEC was sent, so a null note here
        // really prints without one; a note left in the list could be found by the event's key.
        const QString pdf = Pdf(*c.evento, c.comNota ? &nota : nullptr, QStringLiteral("evento%1.pdf").arg(++n));
        const QString texto = TextoPDF(pdf);
        const QStringList linhas = Linhas(texto);
        for (const QString& e : c.esperados)
            EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n" << texto.toStdString();
        for (const QString& a : c.ausentes)
            EXPECT_FALSE(texto.contains(a)) << a.toStdString();
        for (const QString& l : c.inicioDeLinha)
            EXPECT_TRUE(ComecaAlgumaLinha(linhas, l)) << l.toStdString() << "\n" << texto.toStdString();
        for (const QString& p : c.palavras)
            EXPECT_GE(PosicaoPalavra(pdf, p).x(), 0) << p.toStdString();
        // The whole list is compared, so a missing, misread or additional barcode with other data
        // fails. The code must hold the event's key in digits alone.
        EXPECT_EQ(CodigosDeBarras(pdf), QStringList{SomenteDigitos(c.evento->InfEvento.chNFe)});
        EXPECT_EQ(PaginasPDF(pdf), 1);
        const QString fontes = Executar(QStringLiteral("pdffonts"), {pdf});
        // PDFs here embed the Liberation fonts, the usual substitutes for Courier New and Times
        // New Roman. Comparing with the case's font checks both ways: a Courier print must have
        // LiberationMono and must have no LiberationSerif left.
        EXPECT_EQ(fontes.contains(QStringLiteral("LiberationMono")), c.fonte == nfCourierNew);
        EXPECT_EQ(fontes.contains(QStringLiteral("LiberationSerif")), c.fonte == nfTimesNewRoman);
        if (n == 1)
            CapturarPagina(pdf, QStringLiteral("evento-carta-correcao.png"));
    }

    // The PDF of an event of a note names the note; without the note, only the event.
    danfe.FormatarNumeroDocumento = false;
    // With the grouping off the title says 1234; with it on the number would read 000.001.234.
    const QString comNota = Pdf(canc, &nota, QStringLiteral("info.pdf"));
    EXPECT_EQ(InfoPDF(comNota, QStringLiteral("Title")), "Evento - Nota fiscal nº 1234");
    EXPECT_EQ(InfoPDF(comNota, QStringLiteral("Keywords")),
              "Número:1234; Data de emissão: 15/01/2024; Destinatário: CLIENTE EXEMPLO COMERCIO LTDA; "
              "CNPJ: 11444777000161; Valor total: 21,00");
    EXPECT_EQ(InfoPDF(comNota, QStringLiteral("Author")), "Tavoren");
}

TEST_F(ImpressaoEventosTest, CourierOneSizeSmallerAndTheTitleWithoutALogo)
{
    TNFe nota = NFeCompleta(55);
    TInfEventoCollectionItem cce;
    cce.InfEvento.tpEvento = teCCe;
    cce.InfEvento.chNFe = ChaveTeste(55, 1234);
    cce.InfEvento.detEvento.xCorrecao = kCorrecao;
    danfe.Usuario = QStringLiteral("ana");
    danfe.Sistema = QStringLiteral("Tavoren");
    // Taken before any font is set, so it also pins the default: the loop below expects Times New
    // Roman in each text.
    const auto times = Fontes(danfe, cce, &nota);
    danfe.Fonte.Nome = nfCourierNew;
    const auto courier = Fontes(danfe, cce, &nota);
    // Keeps the loop below from passing on a nearly empty page.
    ASSERT_GT(times.size(), 40);
    // Same count here, and each Times name found among the Courier ones in the loop, together mean
    // that both prints show the same texts. A name that is missing gives a default font and fails
    // there.
    ASSERT_EQ(courier.keys().size(), times.keys().size());
    for (auto it = times.cbegin(); it != times.cend(); ++it) {
        EXPECT_EQ(it.value().nome, QStringLiteral("Times New Roman")) << qPrintable(it.key());
        EXPECT_EQ(courier.value(it.key()).nome, QStringLiteral("Courier New")) << qPrintable(it.key());
        // The title, for example, is 12 in Times New Roman and must be 11 in Courier New, whose
        // characters are wider.
        EXPECT_EQ(courier.value(it.key()).tamanho, it.value().tamanho - 1) << qPrintable(it.key());
    }
    EXPECT_EQ(times.value(QStringLiteral("rllTitulo")).tamanho, 12);
    EXPECT_TRUE(times.value(QStringLiteral("rllTitulo")).negrito);
    // The value fields are bold only with Negrito.
    EXPECT_FALSE(times.value(QStringLiteral("rllChaveNFe")).negrito);
    danfe.Fonte.Negrito = true;
    // The layout is prepared again, as the fonts collected earlier are copies that do not follow
    // the setting. Courier New is still in force here.
    EXPECT_TRUE(Fontes(danfe, cce, &nota).value(QStringLiteral("rllChaveNFe")).negrito);

    // Without a logo (a text that is neither a file nor a picture) the title starts at 8 across the width; with
    // one, beside it.
    const auto titulo = [&] {
        TfrlDANFeEventoRLRetrato f;
        f.fpDANFe = &danfe;
        f.fpEvento = &cce;
        const rl::TDocumentoPreparado doc = f.RLEvento.Preparar();
        for (const auto& c : doc.paginas.front().controles)
            if (c->nome == QLatin1String("rllTitulo"))
                return c->ret.translated(-f.RLEvento.margemEsquerda, -f.RLEvento.margemSuperior);
        return QRectF();
    };
    danfe.Logo = QStringLiteral("nenhum-logo");
    EXPECT_EQ(titulo(), QRectF(8, 8, 730, 20));
    const QString logo = pdfs.filePath(QStringLiteral("logo.png"));
    QImage imagem(60, 40, QImage::Format_RGB32);
    imagem.fill(Qt::darkBlue);
    // An ASSERT, as without the file the path would count as no logo and the title would stay at
    // the left edge.
    ASSERT_TRUE(imagem.save(logo));
    danfe.Logo = logo;
    // The title gives up 80 on the left and keeps its right edge: 8 + 730 = 738 without a logo, 88
    // + 650 = 738 with one.
    EXPECT_EQ(titulo(), QRectF(88, 8, 650, 20));
}

TEST_F(ImpressaoEventosTest, EntryPointsPairEventsWithTheirNotes)
{
    // The authorised note stays in the component's list, where the entry points can find it by
    // key; `nota` is a separate copy.
    TNFe nota = Autorizada();
    const QString chave = SomenteDigitos(nota.infNFe.Id);
    // The sent event also stays in the list, so the one added below is the second. The file order
    // and the printer checks depend on that.
    TInfEventoCollectionItem canc = Enviar(
        [&](TInfEvento& e) {
            e.tpEvento = teCancelamento;
            e.chNFe = chave;
            e.detEvento.xJust = kJustificativa;
        },
        135);
    TEventoNFe& eventos = t.nfe.EventoNFe();
    // An event of another note, never sent.
    TInfEventoCollectionItem& outro = *eventos.Evento.New();
    outro.InfEvento.tpEvento = teManifDestCiencia;
    outro.InfEvento.chNFe = ChaveTeste(55, 77);
    // The sequence is the Id's last part, written with two digits: type 210210, then the key, then
    // "01".
    outro.InfEvento.nSeqEvento = 1;

    // Files: one per event, named by the Id's digits (an event not written yet by the Id its fields make), each
    // with the note of its key when the list holds it.
    danfe.ImprimirEVENTOPDF();
    // ArquivoPDF holds the paths of the whole run in the order of the events, parted by CR LF.
    const QStringList arquivos = danfe.ArquivoPDF().split(QStringLiteral("\r\n"));
    ASSERT_EQ(arquivos.size(), 2);
    // The copy was taken after sending, so its Id is filled in; SomenteDigitos leaves out the Id's
    // letters.
    EXPECT_EQ(arquivos[0], danfe.PathPDF() + SomenteDigitos(canc.InfEvento.Id) + QStringLiteral("-procEventoNFe.pdf"));
    EXPECT_EQ(arquivos[1], danfe.PathPDF() + QStringLiteral("210210") + ChaveTeste(55, 77) +
                               QStringLiteral("01-procEventoNFe.pdf"));
    // No note was passed to the call, so the recipient's name can only have come from the note
    // found in the list.
    EXPECT_TRUE(TextoPDF(arquivos[0]).contains(QStringLiteral("CLIENTE EXEMPLO COMERCIO LTDA")));
    const QString semNota = TextoPDF(arquivos[1]);
    EXPECT_TRUE(semNota.contains(QStringLiteral("CIÊNCIA DA EMISSÃO/OPERAÇÃO")));
    EXPECT_FALSE(semNota.contains(QStringLiteral("EMITENTE")));

    // The stream without a note: both events, each with its note, in one PDF.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    danfe.ImprimirEVENTOPDF(&buffer);
    const QString ambos = pdfs.filePath(QStringLiteral("ambos.pdf"));
    QFile f(ambos);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(buffer.data());
    // Closed by hand, since pdfinfo reads the file while `f` still exists and would miss what is
    // still buffered.
    f.close();
    EXPECT_EQ(PaginasPDF(ambos), 2);

    // The stream with a note of which no event is: nothing written, and the caller is told.
    TNFe semEvento = NFeCompleta(55);
    // Number 88 belongs to neither event: they are of 1234 and 77.
    semEvento.infNFe.Id = QStringLiteral("NFe") + ChaveTeste(55, 88);
    // Known bytes in place of the PDF, to show below that the refused call left the stream as it
    // was.
    buffer.buffer() = "anterior";
    EXPECT_EQ(MensagemDeErro([&] { danfe.ImprimirEVENTOPDF(&buffer, &semEvento); }),
              QStringLiteral("Nenhum evento da NF-e ") + ChaveTeste(55, 88) + QStringLiteral(" para imprimir"));
    EXPECT_EQ(buffer.buffer(), QByteArray("anterior"));
    // With its own note, only its own event.
    danfe.ImprimirEVENTOPDF(&buffer, &nota);
    // The PDF must stand at the very start: the earlier bytes are replaced, not added to.
    EXPECT_TRUE(buffer.buffer().startsWith("%PDF"));
    QFile g(ambos);
    // WriteOnly empties the file, so the two-page PDF is gone and the page count below is of the
    // new one.
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(buffer.data());
    g.close();
    EXPECT_EQ(PaginasPDF(ambos), 1);
    EXPECT_TRUE(TextoPDF(ambos).contains(QStringLiteral("CANCELAMENTO DE NF-E")));

    // To the printer, one job per event; the preview titled by the note's key when the event has its note.
    const QString job = pdfs.filePath(QStringLiteral("job.pdf"));
    // The printer writes each job to this one file, so a later job replaces the earlier. That is
    // how the jobs are told apart: after two events the file has one page, the second event's; a
    // single job would have left two.
    rl::ImpressoraAtual().setOutputFileName(job);
    danfe.ImprimirEVENTO();
    EXPECT_EQ(PaginasPDF(job), 1);
    EXPECT_TRUE(TextoPDF(job).contains(QStringLiteral("CIÊNCIA DA EMISSÃO/OPERAÇÃO")));
    danfe.ImprimirINUTILIZACAO();
    EXPECT_TRUE(TextoPDF(job).contains(QStringLiteral("INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E")));
    QStringList titulos;
    // The viewer is global and this one refers to the local `titulos`, so the previous one must be
    // put back before the test ends.
    const rl::TVisualizador anterior =
        rl::DefinirVisualizador([&titulos](const QByteArray&, const QString& titulo) { titulos << titulo; });
    danfe.MostraPreview = true;
    danfe.ImprimirEVENTO();
    rl::DefinirVisualizador(anterior);
    danfe.MostraPreview = false;
    // The cancellation finds its note and is titled by the key; the other event has none in the
    // list and gets the general title.
    EXPECT_EQ(titulos, (QStringList{chave, QStringLiteral("DANFe")}));

    // Destroys both events: `outro` must not be used after this.
    eventos.Evento.Clear();
    EXPECT_EQ(MensagemDeErro([&] { danfe.ImprimirEVENTOPDF(); }), QStringLiteral("Nenhum evento para imprimir"));
    // A print component without an NF-e component, to check that it reports this with a message.
    TVUVuNFeDANFeRL solto;
    EXPECT_EQ(MensagemDeErro([&] { solto.ImprimirINUTILIZACAOPDF(); }),
              QStringLiteral("Componente NFe não associado ao DANFE"));
}

TEST_F(ImpressaoEventosTest, DisablementAnsweredByTheAuthority)
{
    TNFeInutilizacao& inu = t.nfe.WebServices().Inutilizacao;
    inu.CNPJ = QStringLiteral("11222333000181");
    inu.Modelo = 55;
    inu.Serie = 1;
    inu.Ano = QDate::currentDate().year();
    inu.NumeroInicial = 10;
    inu.NumeroFinal = 15;
    inu.Justificativa = QStringLiteral("Falha no sistema de faturamento|Numeracao pulada no reinicio");
    ASSERT_TRUE(inu.Executar()) << qPrintable(inu.Msg);
    // The processed disablement, as the program keeps it, read into the component's disablement.
    TRetInutNFe& ret = t.nfe.InutNFe().RetInutNFe;
    QFile salvo(inu.NomeArquivo);
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    ret.XmlRetorno = QString::fromUtf8(salvo.readAll());
    ASSERT_TRUE(ret.LerXml());
    // The "|" must survive the sending, the file and the parsing, since the print breaks the line
    // at it.
    EXPECT_EQ(ret.xJust, inu.Justificativa);

    // The file is named as the processed disablement is.
    danfe.ImprimirINUTILIZACAOPDF();
    const QString arquivo = danfe.ArquivoPDF();
    EXPECT_EQ(arquivo, danfe.PathPDF() + SomenteDigitos(inu.ID) + QStringLiteral("-procInutNFe.pdf"));
    const QString texto = TextoPDF(arquivo);
    for (const QString& e :
         {QStringLiteral("INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E"), QStringLiteral("INUTILIZAÇÃO DE NUMERAÇÃO"),
          QStringLiteral("Não possui valor fiscal, simples representação do fato indicado abaixo."),
          QStringLiteral("NÚMERAÇÃO INUTILIZADA"), QStringLiteral("10 a 15"), QStringLiteral("HOMOLOGAÇÃO - SEM VALOR FISCAL"),
          QStringLiteral("102 - ") + ret.xMotivo, ret.nProt + QLatin1Char(' ') + FormatarDataHoraBR(ret.dhRecbto),
          QStringLiteral("DATA E HORA DA IMPRESSÃO: ")})
        EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n" << texto.toStdString();
    // The configured line break "|" parts the justification's two sentences.
    const QStringList linhas = Linhas(texto);
    // The list is searched for the whole line, so each sentence must stand alone on its own.
    EXPECT_TRUE(linhas.contains(QStringLiteral("Falha no sistema de faturamento"))) << texto.toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("Numeracao pulada no reinicio")));
    EXPECT_TRUE(Executar(QStringLiteral("pdffonts"), {arquivo}).contains(QStringLiteral("LiberationSerif")));
    CapturarPagina(arquivo, QStringLiteral("inutilizacao.png"));

    // The footer's system line.
    struct Rodape {
        const char* sistema;
        const char* usuario;
        QString esperado;
    } rodapes[] = {{"MeuSistema", "ana", QStringLiteral("MeuSistema - ana")},
                   {"", "ana", QStringLiteral("ana")},
                   {"", "", ProgramaEmissor()}};
    // `f` is closed when the lambda returns, so the path it gives back can be read at once. The
    // same name used again overwrites the file, as in the footer's rounds.
    const auto pdf = [&](TNFe* nota, const QString& nome) {
        const QString caminho = pdfs.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        danfe.ImprimirINUTILIZACAOPDF(&f, nota);
        return caminho;
    };
    for (const Rodape& r : rodapes) {
        danfe.Sistema = QString::fromLatin1(r.sistema);
        danfe.Usuario = QString::fromLatin1(r.usuario);
        const QStringList l = Linhas(TextoPDF(pdf(nullptr, QStringLiteral("rodape.pdf"))));
        // Compared with the line's end, which allows other text before it on the same line.
        EXPECT_TRUE(std::any_of(l.begin(), l.end(), [&](const QString& x) { return x.endsWith(r.esperado); }))
            << r.esperado.toStdString() << "\n" << l.join(u'\n').toStdString();
    }
    EXPECT_TRUE(ProgramaEmissor().startsWith(QStringLiteral("Tavoren ")));

    // Arial everywhere, the title lines designed in Times New Roman included.
    danfe.Fonte.Nome = nfArial;
    const QString arial = pdf(nullptr, QStringLiteral("arial.pdf"));
    const QString fontes = Executar(QStringLiteral("pdffonts"), {arial});
    EXPECT_TRUE(fontes.contains(QStringLiteral("LiberationSans")));
    EXPECT_FALSE(fontes.contains(QStringLiteral("LiberationSerif")));

    // With a note the page is the same; only the PDF's information names the note.
    TNFe nota = NotaAutorizada(1234);
    // The two prints may fall in different seconds, so the printing time is cut out before
    // comparing. The pattern stops at the first character that is no digit, slash, colon or blank,
    // which leaves the following line in place.
    const auto semHora = [](QString texto) {
        texto.remove(QRegularExpression(QStringLiteral("DATA E HORA DA IMPRESSÃO: [0-9/: ]+")));
        return texto;
    };
    const QString semNota = pdf(nullptr, QStringLiteral("sem-nota.pdf"));
    const QString comNota = pdf(&nota, QStringLiteral("com-nota.pdf"));
    EXPECT_EQ(semHora(TextoPDF(comNota)), semHora(TextoPDF(semNota)));
    danfe.FormatarNumeroDocumento = false; // the disablement's number is always grouped
    // With the grouping turned off the number is still 000.001.234, unlike the event's title,
    // which then says 1234. The keywords below also differ from the event's: they have no total
    // value.
    EXPECT_EQ(InfoPDF(pdf(&nota, QStringLiteral("info.pdf")), QStringLiteral("Title")),
              "Inutilização - Nota fiscal nº 000.001.234");
    EXPECT_EQ(InfoPDF(comNota, QStringLiteral("Keywords")),
              "Número:000.001.234; Data de emissão: 05/03/2024; Destinatário: CLIENTE EXEMPLO COMERCIO LTDA; "
              "CNPJ: 11444777000161");
    // Without a note the title is left blank.
    EXPECT_EQ(InfoPDF(semNota, QStringLiteral("Title")), QString());
}
