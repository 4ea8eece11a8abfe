// The FiscNET driver through the fiscal printer component on the simulated FiscNET printer of a pseudo-terminal (the
// devices' clock ten times faster): the frame and the value encodings, the parser, the errors, the registers and the
// state, the fiscal operations, and the memory files through the doubles of the makers' libraries.

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuDevice.h"
#include "devices/fiscnet/VUVuECFFiscNET.h"
#include "platform/IniFile.h"
#include "tests/devices/DocumentosLinhaRuim.h"
#include "tests/support/FalhaTeste.h"
#include "tests/support/FiscNETSimulada.h"
#include "tests/support/ImpressoraFiscalTeste.h"
#include "tests/support/duplos/FiscNETBibliotecasDuplo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tavoren::test {
namespace {

using P = TProtocoloFiscNETSimulado;
using E = P::TErro;

// One test's whole setting: an accelerated clock, a private home folder, a simulated printer and
// the component connected to it. Building it changes two things outside the object, the installed
// device clock and TAVOREN_HOME, and the destructor puts both back. Benches may therefore overlap
// only if they are destroyed in the reverse order of their creation, which C++ scopes give for
// local variables.
struct Bancada {
    // With ativar false the component is configured but left closed, for a test that must alter
    // the printer before Ativar reads it.
    explicit Bancada(const QString& marca = QStringLiteral("Elgin"), const QString& modelo = QStringLiteral("FIT"),
                     bool ativar = true)
    {
        // Installed before the component is set up and activated, so the time-outs of the
        // activation already run on the fast clock. The clock it replaces is kept for the
        // destructor.
        anterior = InstalarRelogioDispositivo(&relogio);
        casaAnterior = qgetenv("TAVOREN_HOME");
        // From here on the home folder is the temporary one. The maker's libraries, ELGIN.ini and
        // the memory image are looked for there by the tests below, and two benches don't share
        // files.
        qputenv("TAVOREN_HOME", QFile::encodeName(pasta.path()));
        // Brand and model go into the printer before Ativar, because the driver takes its own
        // brand, name and column count from what the printer answers.
        impressora.AlterarProtocolo<P>([&](P& p) {
            p.Marca = marca;
            p.Modelo = modelo;
        });
        ecf.SetModelo(ecfFiscNET);
        ecf.SetPorta(impressora.Porta());
        // A short time-out, in seconds of the accelerated clock. One case below also reads it back
        // as 3, to show that refused and unreadable answers leave it unchanged.
        ecf.SetTimeOut(3);
        ecf.SetExibeMensagem(false);
        ecf.SetBloqueiaMouseTeclado(false);
        // With no message box and no retry, a failure comes out as an exception, which
        // MensagemFalha can turn into text.
        ecf.SetReTentar(false);
        ecf.SetArqLOG(pasta.filePath(QStringLiteral("ecf.log")));
        // Paper-out is counted here because it reaches the program as an event: in the error case
        // below, codes 7003 and 15011 raise no exception and this count is the one sign of them.
        ecf.SetOnErrorSemPapel([this](TVUVuECFClass*) { ++semPapel; });
        if (ativar) {
            ecf.Ativar();
            // The activation sends commands of its own. They are dropped so that a test counts
            // just what its own calls send.
            impressora.LimparComandos();
        }
    }
    // Closes the component while the printer and the fast clock are still in place, then restores
    // the environment and the earlier clock. Members are destroyed after this body, the component
    // before the printer.
    ~Bancada()
    {
        // An exception leaving a destructor would end the whole test program, and a test may well
        // leave the printer in a state where closing fails. The failure is dropped so that the two
        // restorations below still run.
        try {
            ecf.Desativar();
        } catch (...) {
        }
        qputenv("TAVOREN_HOME", casaAnterior);
        InstalarRelogioDispositivo(anterior);
    }
    // The cast is unchecked. It holds because the constructor selects ecfFiscNET; a test that
    // changes the model of this component must not call it.
    TVUVuECFFiscNET& driver() { return static_cast<TVUVuECFFiscNET&>(ecf.ECF()); }
    // Alters the simulated protocol while the bench is running: values the printer answers,
    // scripted answers, refusals. What a test sets stays set for the following calls, so a case
    // that goes through several states sets them one after another.
    void protocolo(const std::function<void(P&)>& f) { impressora.AlterarProtocolo<P>(f); }
    // The commands of that name sent since the last clearing, their parameters only.
    QStringList enviados(const QString& nome) const
    {
        QStringList r;
        for (const QString& q : impressora.Comandos()) {
            // A recorded command is the name, the parameters and a tail, parted by semicolons.
            // Cutting at the first and the last one keeps a semicolon that belongs to a text
            // parameter. For a command without parameters the two are neighbours, the length is 0
            // and the result is an empty string.
            const int b = int(q.indexOf(u';')), z = int(q.lastIndexOf(u';'));
            if (q.left(b) == nome)
                r << q.mid(b + 1, z - b - 1);
        }
        return r;
    }

    // Ten times faster, the same factor given to the simulated printer below. The two have to
    // agree, or the driver's time-outs and the printer's delays would no longer be in proportion.
    TRelogioAcelerado relogio{10};
    const IRelogioDispositivo* anterior = nullptr;
    QByteArray casaAnterior;
    // Declared before the printer and the component, so it is destroyed after them: the folder is
    // removed when the component that logs into it is already gone.
    QTemporaryDir pasta;
    TImpressoraSimulada impressora{std::make_unique<P>(), 10};
    // Declared after the printer so that it is destroyed first and never outlives the
    // pseudo-terminal it is connected to.
    TVUVuECF ecf;
    int semPapel = 0;
};

// One row of a table test. The function does the work and packs what it observed into a single
// string, which is compared whole; a field that is off shows up in its place within the string.
struct Caso {
    const char* nome;
    std::function<QString()> executar;
    QString esperado;
};

// Runs the rows in order. A mismatch is reported under the row's name and the next row still runs,
// as EXPECT_EQ doesn't stop the test. An exception leaving a row would stop the rest, so rows that
// expect a failure catch it with MensagemFalha.
void rodar(const std::vector<Caso>& casos)
{
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.executar(), c.esperado);
    }
}

// From the bare frame up to the activated component: the first three rows need no printer, the
// others build a bench each, so nothing carries over from one row to the next.
TEST(VUVuECFFiscNET, ProtocoloRegistrosEEstado)
{
    rodar({
        {"quadros byte a byte",
         [] {
             TVUVuECFFiscNETComando c;
             // IniciaComando adds one before it writes, so 4 goes out as 5 and 0 as 1. The blanks
             // around the name are trimmed. The last field counts the characters after the opening
             // brace up to and including the semicolon before it: "1;AbreGaveta;;" is 14. The
             // whole first frame, with braces and count, is 34.
             c.Sequencia = 4;
             c.IniciaComando(QStringLiteral(" LeInteiro "));
             c.AdicionaParamTexto(QStringLiteral("NomeInteiro"), QStringLiteral("COO"));
             const QString a = c.TextoComando();
             // The same object is used again to show that IniciaComando also empties the
             // parameters: NomeInteiro is absent from the second frame, whose parameter field is
             // empty.
             c.Sequencia = 0;
             c.IniciaComando(QStringLiteral("AbreGaveta"));
             return a + u' ' + QString::number(a.size()) + u' ' + c.TextoComando();
         },
         QStringLiteral("{5;LeInteiro;NomeInteiro=\"COO\";30} 34 {1;AbreGaveta;;14}")},
        {"textos escapados, vazio de fora, brancos como \"\"; valores; a sequência 250 volta a 1",
         [] {
             TVUVuECFFiscNETComando c;
             c.IniciaComando(QStringLiteral("X"));
             // The quote and the lone backslash get a backslash before them; the tab and the
             // character 0xE7 become \x09 and \xE7. An empty text drops the parameter, while one
             // of blanks is sent as an empty pair of quotes, which is how a caller can send a
             // parameter with no content.
             c.AdicionaParamTexto(QStringLiteral("A"), QStringLiteral("a\"b\\c\t") + QChar(0xE7));
             c.AdicionaParamTexto(QStringLiteral("B"), {});
             c.AdicionaParamTexto(QStringLiteral("C"), QStringLiteral("   "));
             // A text that already holds an escape in the form \x41 passes as it is. Doubling its
             // backslash would make the printer take it as four plain characters.
             c.AdicionaParamTexto(QStringLiteral("D"), QStringLiteral("\\x41"));
             // Up to four decimals, rounded, with a comma and no useless zeros or thousands
             // separator: 1.23456 gives 1,2346, 1234.5 gives 1234,5 and 3.0 gives 3.
             for (double v : {1.23456, 1234.5, 3.0})
                 c.AdicionaParamValor(QStringLiteral("V"), v);
             c.AdicionaParamLogico(QStringLiteral("L"), true);
             c.AdicionaParamDataHora(QStringLiteral("H"), u'T', QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7)));
             c.AdicionaParamDataHora(QStringLiteral("Dt"), u'D', QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7)));
             TVUVuECFFiscNETComando s;
             // The sequence runs from 1 to 250 and starts over: 249 gives 250, and the next
             // command gives 1. Zero is thus never sent, which the test of answers that don't hold
             // relies on.
             s.Sequencia = 249;
             s.IniciaComando(QStringLiteral("X"));
             const int a = s.Sequencia;
             s.IniciaComando(QStringLiteral("X"));
             return c.Parametros.join(u' ') + u';' + QString::number(a) + u',' + QString::number(s.Sequencia);
         },
         QStringLiteral("A=\"a\\\"b\\\\c\\x09\\xE7\" C=\"\" D=\"\\x41\" V=1,2346 V=1234,5 V=3 L=t H=#09:05:07# "
                        "Dt=#01/03/2026#;250,1")},
        {"respostas: completas ou não; datas, escapes e aspas",
         [] {
             TVUVuECF ecf;
             ecf.SetModelo(ecfFiscNET);
             QString s;
             qint64 t = 0;
             // The reading ends at a frame that has both its closing brace and its four fields.
             // The first text gives 1; the second lacks the brace and the third the fields, so
             // both give 0 and the driver would go on reading.
             for (QString r : {QStringLiteral("{7;0;;5}"), QStringLiteral("{7;0;;5"), QStringLiteral("{7;0}")})
                 s += QString::number(ecf.ECF().VerificaFimLeitura(r, t));
             TVUVuECFFiscNETResposta r;
             // The date loses its # marks, \x41 becomes A and the escaped quote doesn't end the
             // text. An escape with no valid hexadecimal digits, \xZZ, yields one blank. A name
             // that isn't in the answer gives an empty string, not an error, so callers can't tell
             // it from an empty value.
             r.InterpretaResposta(QStringLiteral("{7;0;D=#12/03/2010# T=\"\\x41\\\"z\" N=12 X=\"\\xZZ\";40}"));
             return s + u';' + r.Valor(QStringLiteral("D")) + u'/' + r.Valor(QStringLiteral("T")) + u'/' +
                    r.Valor(QStringLiteral("N")) + u'/' + r.Valor(QStringLiteral("X")) + u'/' + QString::number(r.Tamanho) +
                    u'/' + r.Valor(QStringLiteral("falta"));
         },
         QStringLiteral("100;12/03/2010/A\"z/12/ /40/")},
        {"código acima de 0 com NomeErro e Circunstancia; 7003 e 15011 sem papel; resposta ilegível",
         [] {
             Bancada k;
             // The scripted answers are used up in order, one per AbreGaveta: a plain refusal with
             // its circumstance, two paper-out codes, and a raw frame that replaces the printer's
             // own answer. That frame has x where the sequence number belongs, so it is rejected
             // even though its code is 0.
             k.protocolo([](P& p) {
                 p.Roteiro.push_back({QStringLiteral("AbreGaveta"), 8001, QStringLiteral("ErroCMDEstado"),
                                      QStringLiteral("Gaveta ocupada"), {}});
                 p.Roteiro.push_back({QStringLiteral("AbreGaveta"), 7003, QStringLiteral("ErroSemPapel"), {}, {}});
                 p.Roteiro.push_back({QStringLiteral("AbreGaveta"), 15011, QStringLiteral("ErroSemPapel"), {}, {}});
                 p.Roteiro.push_back({QStringLiteral("AbreGaveta"), 0, {}, {}, QStringLiteral("{x;0;;5}")});
             });
             QStringList r;
             // MensagemFalha gives "(nada)" when the call raises nothing. This is the result for
             // the second and third calls, whose paper-out shows in the counter, 2.
             for (int i = 0; i < 4; ++i)
                 r << MensagemFalha([&] { k.ecf.ECF().AbreGaveta(); });
             return r.join(u'|') + u';' + QString::number(k.semPapel) + u';' + QString::number(k.ecf.TimeOut());
         },
         QStringLiteral("Erro retornado pela Impressora: FiscNET: Elgin - FIT\r\n\r\nErro: 8001 - ErroCMDEstado\nGaveta "
                        "ocupada|(nada)|(nada)|Erro retornado pela Impressora: FiscNET: Elgin - FIT\r\n\r\nResposta do "
                        "ECF inválida\r\nNum.Identificação inválido;2;3")},
        {"marca e modelo: nome, colunas",
         [] {
             QStringList r;
             // The column count goes by the model: 48, 40 and 48 for the three known names and 57
             // for one that isn't recognised. A new bench is needed for each, since the model is
             // read on activation. The brand is kept trimmed and in lower case, which later
             // choices by brand depend on.
             for (const char* m : {"ELGIN FIT", "TPF2001", "Simulador FiscNET", "OUTRO"}) {
                 Bancada k(QStringLiteral("Elgin "), QLatin1String(m));
                 r << QString::number(k.driver().Colunas) + u'/' + k.driver().Marca;
             }
             Bancada k(QStringLiteral("Elgin"), QStringLiteral("FIT"));
             // The numbers come back padded with zeros, five digits for the printer and three for
             // the store.
             return r.join(u',') + u';' + k.ecf.ECF().ModeloStr + u';' + k.ecf.ECF().GetNumECF() + u'/' +
                    k.ecf.ECF().GetNumLoja();
         },
         QStringLiteral("48/elgin,40/elgin,48/elgin,57/elgin;FiscNET: Elgin - FIT;00001/001")},
        {"estado: EstadoFiscal 2 subtotalizado é pagamento; Indicadores 160 bloqueada",
         [] {
             Bancada k;
             // Fiscal state 2 alone doesn't say whether payment has begun. SubtotalizaCupom with 0
             // sends nothing but sets the driver's own CupomSubtotalizado, and it is this flag
             // that makes GetEstado answer estPagamento.
             k.protocolo([](P& p) { p.EstadoFiscal = 2; });
             k.ecf.ECF().SubtotalizaCupom(0, {});
             const TVUVuECFEstado a = k.ecf.ECF().GetEstado();
             k.protocolo([](P& p) {
                 p.EstadoFiscal = 1;
                 // With 160, which is 128 + 32, the state is estBloqueada; with 128 alone, set
                 // further down, it is estRequerZ. Being blocked has to be tested first, or a
                 // blocked printer would be reported as one that only waits for its Z.
                 p.Inteiros[QStringLiteral("Indicadores")] = QStringLiteral("160");
             });
             const TVUVuECFEstado b = k.ecf.ECF().GetEstado();
             k.protocolo([](P& p) { p.Inteiros[QStringLiteral("Indicadores")] = QStringLiteral("128"); });
             return QString::number(a == estPagamento) + QString::number(b == estBloqueada) +
                    QString::number(k.ecf.ECF().GetEstado() == estRequerZ);
         },
         QStringLiteral("111")},
        {"sem versão não inicializa; porta que não é serial",
         [] {
             QStringList r;
             {
                 // Left closed so that the version can be emptied first: the activation is the
                 // thing under test, and it must fail and leave Ativo at 0.
                 Bancada k(QStringLiteral("Elgin"), QStringLiteral("FIT"), false);
                 k.protocolo([](P& p) { p.Textos[QStringLiteral("VersaoSW")] = QString(); });
                 r << MensagemFalha([&] { k.ecf.Ativar(); }) + u'/' + QString::number(k.ecf.Ativo());
             }
             TVUVuECF ecf;
             ecf.SetModelo(ecfFiscNET);
             QTemporaryDir d;
             // A file path isn't a serial port, so the driver refuses to activate. Only the first
             // 30 characters are compared, which end with the line break after "requer".
             ecf.SetPorta(d.filePath(QStringLiteral("x.txt")));
             r << MensagemFalha([&] { ecf.ECF().Ativar(); }).left(30);
             return r.join(u';');
         },
         QStringLiteral("Erro inicializando a impressora FiscNET/0;A impressora: FiscNET requer\r\n")},
    });
}

// Sales, closing, cancellation and totals, called directly on the driver through ECF(). The rows
// compare the parameters that went down the line as well as the driver's state, as a wrong command
// may still get a good answer.
TEST(VUVuECFFiscNET, OperacoesFiscais)
{
    rodar({
        {"T01 resolvido para o índice da alíquota e FS como -11",
         [] {
             Bancada k;
             QString t18 = QStringLiteral("T01"), fs = QStringLiteral("FS");
             // The argument is passed by reference and rewritten: "FS" comes back as "-11", the
             // code the sale then sends. T01 yields a rate whose Indice is 1. The returned object
             // belongs to the driver; a null one is turned into "?" or "-" so that a failed search
             // shows as a mismatch and not as a crash.
             TVUVuECFAliquota* a = k.ecf.ECF().AchaICMSAliquotaPorTexto(t18);
             k.ecf.ECF().AchaICMSAliquotaPorTexto(fs);
             // The last argument, -1, means no department, and no CodDepartamento is sent. The
             // next case passes 3 and finds it in the VendaDeItem command.
             k.ecf.ECF().VendeItem(QStringLiteral("1"), QStringLiteral("X"), a ? a->Indice : QStringLiteral("?"), 1, 2,
                                   0, QStringLiteral("U"), QStringLiteral("%"), QStringLiteral("D"), -1);
             k.ecf.ECF().VendeItem(QStringLiteral("2"), QStringLiteral("Y"), fs, 1, 2, 0, QStringLiteral("UN"),
                                   QStringLiteral("%"), QStringLiteral("D"), -1);
             return (a ? a->Indice : QStringLiteral("-")) + u';' + fs + u';' +
                    k.enviados(QStringLiteral("VendeItem")).join(u'|');
         },
         QStringLiteral("1;-11;CodAliquota=1 CodProduto=\"1\" NomeProduto=\"X\" PrecoUnitario=2 Quantidade=1 "
                        "Unidade=\"U\"|CodAliquota=-11 CodProduto=\"2\" NomeProduto=\"Y\" PrecoUnitario=2 "
                        "Quantidade=1 Unidade=\"UN\"")},
        {"ComandoInexistente passa para VendaDeItem de vez",
         [] {
             Bancada k;
             // This printer answers that it doesn't know VendeItem. The first sale sends it once
             // and falls back to VendaDeItem; the second goes straight to VendaDeItem. Hence one
             // VendeItem and two VendaDeItem for two sales, the choice being remembered by the
             // driver.
             k.protocolo([](P& p) { p.SemVendeItem = true; });
             for (int i = 0; i < 2; ++i)
                 k.ecf.ECF().VendeItem(QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("0"), 1, 1, 0,
                                       QStringLiteral("UN"), QStringLiteral("%"), QStringLiteral("D"), 3);
             return QString::number(k.enviados(QStringLiteral("VendeItem")).size()) + u'/' +
                    k.enviados(QStringLiteral("VendaDeItem")).join(u'|');
         },
         QStringLiteral("1/CodAliquota=0 CodProduto=\"1\" NomeProduto=\"X\" PrecoUnitario=1 Quantidade=1 Unidade=\"UN\"|"
                        "CodDepartamento=3 CodAliquota=0 CodProduto=\"1\" NomeProduto=\"X\" PrecoUnitario=1 Quantidade=1 "
                        "Unidade=\"UN\"")},
        {"subtotal zero: nada enviado, mas subtotalizado",
         [] {
             Bancada k;
             // A zero adjustment would be a pointless command, so AcresceSubtotal isn't sent. The
             // flag is set all the same, because the state and the payment that follow depend on
             // it.
             k.ecf.ECF().SubtotalizaCupom(0, {});
             return QString::number(k.enviados(QStringLiteral("AcresceSubtotal")).size()) +
                    QString::number(k.driver().CupomSubtotalizado);
         },
         QStringLiteral("01")},
        {"texto do PAF e rodapé: sozinho, antes do rodapé, e o rodapé que já o tem",
         [] {
             Bancada k;
             k.ecf.ECF().IdentificaPAF(QStringLiteral("PAF 1.0"), QStringLiteral("MD5ABC"));
             QStringList r;
             // Three footers: none, so the identification goes alone; a plain one, printed after
             // it; and one that already holds the identification, which is sent as it stands so
             // that the text isn't printed twice.
             for (const QString& rodape : {QString(), QStringLiteral("Obrigado"), QStringLiteral("x MD5ABC\nPAF 1.0 y")}) {
                 k.protocolo([](P& p) {
                     // The closing of the previous pass has changed the fiscal state, so it is put
                     // back to 4 each time; otherwise the second and third closings would start
                     // from a closed document.
                     p.EstadoFiscal = 4;
                 });
                 k.impressora.LimparComandos();
                 k.ecf.ECF().FechaCupom(rodape, 0);
                 r << k.enviados(QStringLiteral("ImprimeTexto")).join(u'|');
             }
             return k.driver().TextoPAF + u';' + r.join(u';');
         },
         QStringLiteral("MD5ABC\nPAF 1.0;TextoLivre=\"MD5ABC\\x0APAF 1.0\\x0A\";"
                        "TextoLivre=\"MD5ABC\\x0APAF 1.0\\x0AObrigado\\x0A\";TextoLivre=\"x MD5ABC\\x0APAF 1.0 y\"")},
        {"8086: estornos do COO 120 e depois 119 até o cancelamento passar",
         [] {
             Bancada k;
             // CancelaCupom is refused with 8086 while linked receipts stand. The driver reverses
             // from the current COO downwards and tries again after each one: refused, reverse
             // 120, refused, reverse 119, accepted. That makes three CancelaCupom and two
             // reversals. The day's first COO, 100, is far enough down not to matter here.
             k.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.COO = 120; });
             k.protocolo([](P& p) {
                 p.Vinculados = {119, 120};
                 p.Inteiros[QStringLiteral("COOInicioDia")] = QStringLiteral("100");
             });
             const QString f = MensagemFalha([&] { k.ecf.ECF().CancelaCupom(0); });
             return f + u';' + k.enviados(QStringLiteral("EstornaCreditoDebito")).join(u',') + u';' +
                    QString::number(k.enviados(QStringLiteral("CancelaCupom")).size());
         },
         QStringLiteral("(nada);COO=120,COO=119;3")},
        {"8086 sem fim: para no primeiro COO do dia e levanta",
         [] {
             Bancada k;
             k.impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.COO = 120; });
             k.protocolo([](P& p) {
                 // A standing refusal, unlike a scripted answer that is used once: no reversal
                 // ever satisfies it. The search has to end by itself at COOInicioDia, so 120, 119
                 // and 118 are tried while 117 and 116, of an earlier day, are left alone. The
                 // 8086 then reaches the caller.
                 p.Recusas[QStringLiteral("CancelaCupom")] = {{}, 8086, QStringLiteral("ErroCMDCupomComCCD"), {}, {}};
                 p.Inteiros[QStringLiteral("COOInicioDia")] = QStringLiteral("118");
                 p.Vinculados = {116, 117, 118, 119, 120};
             });
             const QString f = MensagemFalha([&] { k.ecf.ECF().CancelaCupom(0); });
             return QString::number(f.contains(QStringLiteral("8086"))) + u';' +
                    k.enviados(QStringLiteral("EstornaCreditoDebito")).join(u',');
         },
         QStringLiteral("1;COO=120,COO=119,COO=118")},
        {"totais das formas pelo TotalDiaDinheiro e TotalDiaMeioPagamento da base; a sondagem para em 99",
         [] {
             QStringList r;
             {
                 Bancada k;
                 k.protocolo([](P& p) {
                     // The printer's totals are numbered from a base that varies, so the driver
                     // probes for it and keeps it. With base 2 the total [02] belongs to the form
                     // of index 0, 1234.56, while cash, index -2, has a register of its own. The
                     // thousands point in "1.234,56" must be dropped before the conversion.
                     p.BaseTotais = 2;
                     p.Moedas[QStringLiteral("TotalDiaDinheiro")] = QStringLiteral("10,50");
                     p.Moedas[QStringLiteral("TotalDiaMeioPagamento[02]")] = QStringLiteral("1.234,56");
                 });
                 k.ecf.ECF().LerTotaisFormaPagamento();
                 for (auto* f : *k.ecf.ECF().FormasPagamento())
                     r << f->Indice + u'=' + QString::number(f->Total);
                 r << QString::number(k.driver().BaseTotalDiaMeioPagamento);
             }
             Bancada k;
             // A base beyond the reach of the probe. It gives up after 100 reads in all and raises
             // an error, where an open-ended search would keep the line busy without end.
             k.protocolo([](P& p) { p.BaseTotais = 1000; });
             const QString f = MensagemFalha([&] { k.ecf.ECF().LerTotaisFormaPagamento(); });
             r << QString::number(k.enviados(QStringLiteral("LeMoeda")).size()) + u'/' +
                      QString::number(f != u"(nada)");
             return r.join(u';');
         },
         QStringLiteral("-2=10.5;0=1234.56;2;100/1")},
        {"1000 caracteres em 48 colunas: 10, 10 e 1 linhas, 2 s cada uma das grandes",
         [] {
             Bancada k(QStringLiteral("Elgin"), QStringLiteral("ELGIN FIT"));
             // At 48 columns 1000 characters take 21 lines, since 20 lines hold 960. They go out
             // in blocks of at most ten, so 10, 10 and 1, counted by the escaped line feeds, one
             // for each line. AguardaImpressao has to be back at 0 afterwards, or it would slow
             // the commands that follow.
             k.ecf.ECF().LinhaRelatorioGerencial(QString(1000, u'a'), 0);
             QStringList r;
             for (const QString& q : k.impressora.Comandos().filter(QRegularExpression(QStringLiteral("^ImprimeTexto;"))))
                 r << QString::number(q.count(QStringLiteral("\\x0A")));
             return r.join(u',') + u';' + QString::number(k.driver().AguardaImpressao);
         },
         QStringLiteral("10,10,1;0")},
        {"Z de 468 caracteres: três alíquotas das posições 155, 169 e 183",
         [] {
             Bancada k;
             // The length of the text chooses the layout, so the filling must not change it: por
             // overwrites as many characters as it is given, at a position counted from 1.
             QString t(468, u'0');
             auto por = [&](int p, const QString& v) { t.replace(p - 1, v.size(), v); };
             // Amounts are digits with two implied decimals: 123456 is 1234.56. In this layout the
             // rates lie 14 digits apart from position 155 and are taken in order, giving 10, 20
             // and 30. The date at 463 is day, month and two-digit year, and its six digits end
             // exactly at 468.
             por(3, QStringLiteral("000000000000123456"));
             por(77, QStringLiteral("00000000010000"));
             por(155, QStringLiteral("00000000001000"));
             por(169, QStringLiteral("00000000002000"));
             por(183, QStringLiteral("00000000003000"));
             por(451, QStringLiteral("000321"));
             por(463, QStringLiteral("150326"));
             k.protocolo([&](P& p) { p.Textos[QStringLiteral("DadosUltimaReducaoZ")] = t; });
             k.ecf.ECF().GetDadosUltimaReducaoZ();
             // A reference into the driver's own record, filled by the call above. Another reading
             // of the Z would change it under the reader's hands.
             const TVUVuECFDadosRZ& rz = k.driver().DadosReducaoZClass();
             QStringList a;
             for (auto* x : rz.TodasAliquotas)
                 a << QString::number(x->Total);
             return QString::number(rz.GrandeTotal) + u'/' + QString::number(rz.VendaBruta) + u'/' +
                    QString::number(rz.COO) + u'/' + rz.DataDoMovimento.toString(QStringLiteral("dd/MM/yyyy")) + u';' +
                    a.join(u',');
         },
         QStringLiteral("1234.56/100/321/15/03/2026;10,20,30")},
        {"Z de outro tamanho: alíquotas pelo índice, comprovantes não fiscais com total e contador",
         [] {
             Bancada k;
             // Any length other than 468 leads to the second layout; 620 zeros leave room for its
             // last field, the 14 digits from position 589.
             QString t(620, u'0');
             auto por = [&](int p, const QString& v) { t.replace(p - 1, v.size(), v); };
             por(3, QStringLiteral("000000000000099999"));
             // Here a rate is found by its index, at 113 + 14 times the index: 127 for 1 and 141
             // for 2, giving 7 and 5. Index 0, at 113, was left at zero and must still be listed.
             por(113 + 14 * 1, QStringLiteral("00000000000700"));
             por(113 + 14 * 2, QStringLiteral("00000000000500"));
             por(337, QStringLiteral("00000000000250"));
             // The non-fiscal kinds use two parallel tables: totals of 14 digits from 407 and
             // counters of 4 digits from 533. For index 1 these are 421 and 537, so Suprimento
             // gets 40 and the counter 7.
             por(407 + 14, QStringLiteral("00000000004000"));
             por(533 + 4, QStringLiteral("0007"));
             por(569, QStringLiteral("000456"));
             por(583, QStringLiteral("010426"));
             por(589, QStringLiteral("00000000000125"));
             k.protocolo([&](P& p) { p.Textos[QStringLiteral("DadosUltimaReducaoZ")] = t; });
             k.ecf.ECF().GetDadosUltimaReducaoZ();
             const TVUVuECFDadosRZ& rz = k.driver().DadosReducaoZClass();
             QStringList a;
             for (auto* x : rz.TodasAliquotas)
                 a << x->Indice + u'=' + QString::number(x->Total);
             const auto* cnf = rz.TotalizadoresNaoFiscais[1];
             return QString::number(rz.GrandeTotal) + u'/' + QString::number(rz.TotalSubstituicaoTributaria) + u'/' +
                    QString::number(rz.COO) + u'/' + rz.DataDoMovimento.toString(QStringLiteral("dd/MM/yyyy")) + u'/' +
                    QString::number(rz.TotalAcrescimos) + u';' + a.join(u',') + u';' + cnf->Descricao + u'=' +
                    QString::number(cnf->Total) + u'/' + QString::number(cnf->Contador);
         },
         QStringLiteral("999.99/2.5/456/01/04/2026/1.25;0=0,1=7,2=5;Suprimento=40/7")},
        {"o cheque é recusado, não dado por impresso",
         [] {
             Bancada k;
             const QString f = MensagemFalha([&] {
                 // The call has to raise an error and send nothing. Returning quietly would let
                 // the program take the cheque as printed.
                 k.ecf.ECF().ImprimeCheque(QStringLiteral("001"), 10, QStringLiteral("X"), QStringLiteral("Y"),
                                           QDateTime::currentDateTime(), {});
             });
             return QString::number(f.contains(QStringLiteral("Cheques não implementada"))) +
                    QString::number(k.impressora.Comandos().size());
         },
         QStringLiteral("10")},
        {"tipos de documento da MFD",
         [] {
             // The codes come out separated by commas and in ascending order, whatever order the
             // kinds are given in. docTodos gives an empty list, that is, no filter.
             return TVUVuECFFiscNET::TiposDocumentoFiscNET({docCNF, docSuprimento}) + u';' +
                    TVUVuECFFiscNET::TiposDocumentoFiscNET({docSuprimento, docSangria, docLX}) + u';' +
                    TVUVuECFFiscNET::TiposDocumentoFiscNET({docTodos});
         },
         QStringLiteral("4,5,6;1,5,6;")},
    });
}

// The same operations in one sequence, checked by the order of the commands and not by single
// values. The coupon is 2 x 5.50 less 1.00 on the item and 0.50 on the subtotal, 9.50 in all, paid
// with 20.00 in cash.
TEST(VUVuECFFiscNET, UmCupomInteiro)
{
    Bancada k;
    // Given before the opening, the consumer travels inside AbreCupomFiscal. Given later, it would
    // need a command of its own, as in the bad-line script for the closing.
    k.ecf.ECF().Consumidor().AtribuiConsumidor(QStringLiteral("111.222.333-96"), QStringLiteral("Cliente"), {});
    k.ecf.ECF().AbreCupom();
    // The discount isn't part of VendeItem: it follows as AcresceItemFiscal with a negative value,
    // -1, and Cancelar=f.
    k.ecf.ECF().VendeItem(QStringLiteral("789"), QStringLiteral("Arroz"), QStringLiteral("0"), 2, 5.5, 1,
                          QStringLiteral("UN"), QStringLiteral("$"), QStringLiteral("D"), -1);
    k.ecf.ECF().SubtotalizaCupom(-0.5, {});
    k.ecf.ECF().EfetuaPagamento(QStringLiteral("-2"), 20, QStringLiteral("troco"), false, 0);
    k.ecf.ECF().FechaCupom(QStringLiteral("Volte sempre"), 0);
    QStringList nomes;
    for (const QString& q : k.impressora.Comandos()) {
        const QString n = q.section(u';', 0, 0);
        // The names beginning with Le are the reads. Leaving them out ties the test to what
        // changes the coupon, so the driver may read the printer more or less often without
        // breaking it.
        if (!n.startsWith(QLatin1String("Le")))
            nomes << n;
    }
    EXPECT_EQ(nomes.join(u','), QStringLiteral("AbreCupomFiscal,VendeItem,AcresceItemFiscal,AcresceSubtotal,PagaCupom,"
                                               "ImprimeTexto,EncerraDocumento"));
    EXPECT_EQ(k.enviados(QStringLiteral("AcresceItemFiscal")).join(u'|'), QStringLiteral("Cancelar=f ValorAcrescimo=-1"));
    EXPECT_EQ(k.enviados(QStringLiteral("AbreCupomFiscal")).join(u'|'),
              QStringLiteral("IdConsumidor=\"111.222.333-96\" NomeConsumidor=\"Cliente\""));
    // Checked on both sides: the state the driver reports and the number of coupons the printer
    // itself has closed.
    EXPECT_EQ(k.ecf.ECF().GetEstado(), estLivre);
    EXPECT_EQ(k.impressora.Estado().CuponsFechados, 1);
}

// The makers' libraries are replaced by doubles that record what is loaded and called and return
// the codes they are given. The rows check the choice of library, the handling of its return
// codes, and that the component is active again once the library is done with the port.
TEST(VUVuECFFiscNET, ArquivosPelasBibliotecasDoFabricante)
{
    rodar({
        {"bibliotecas pela marca, pelo caminho inteiro; \"Elgin \" com branco é Elgin",
         [] {
             QStringList r;
             for (const char* marca : {"Elgin ", "DataRegis", "Bematech"}) {
                 Bancada k{QString::fromLatin1(marca)};
                 TBibliotecasFiscNETSimuladas b;
                 k.ecf.ECF().ArquivoMF_Binario_DLL(k.pasta.filePath(QStringLiteral("mf.bin")));
                 QStringList nomes;
                 // A library loaded from any folder but the bench's own gets a "?" after its name
                 // and spoils the comparison. Looking a library up by bare name could pick up
                 // another copy on the system.
                 for (const QString& c : b.Carregadas)
                     nomes << QFileInfo(c).fileName() + (QFileInfo(c).path() == k.pasta.path() ? QString() : QStringLiteral("?"));
                 r << nomes.join(u'+');
             }
             return r.join(u';');
         },
         QStringLiteral("Elgin.dll;DLLG2_Gerador.dll+Leitura.dll+ATO17.dll;Leitura.dll+ATO17.dll")},
        {"-5 e depois ELGIN.ini e outra tentativa; -5 duas vezes falha; a porta da Elgin fechada depois da falha",
         [] {
             QStringList r;
             {
                 Bancada k;
                 TBibliotecasFiscNETSimuladas b;
                 // The queued code is used by the first opening only. The driver answers -5 by
                 // writing the port into ELGIN.ini and opening again, so there are two calls, the
                 // file names the device's port, and the component ends active.
                 b.Retornos[QStringLiteral("Elgin_AbrePortaSerial")] = {-5};
                 k.ecf.ECF().ArquivoMF_Binario_DLL(k.pasta.filePath(QStringLiteral("mf.bin")));
                 IniFile ini(k.pasta.filePath(QStringLiteral("ELGIN.ini")));
                 r << QString::number(b.Chamadas.filter(QStringLiteral("Elgin_AbrePortaSerial")).size()) + u'/' +
                          QString::number(ini.readString(QStringLiteral("Sistema"), QStringLiteral("Porta")) ==
                                          k.ecf.Device().Porta()) +
                          ini.readString(QStringLiteral("Sistema"), QStringLiteral("Gera_RFD_REDZ")) + u'/' +
                          QString::number(k.ecf.Ativo());
             }
             Bancada k;
             TBibliotecasFiscNETSimuladas b;
             // Now the second attempt fails too, and the driver stops there with an error instead
             // of rewriting the file again.
             b.Retornos[QStringLiteral("Elgin_AbrePortaSerial")] = {-5, -5};
             r << MensagemFalha([&] { k.ecf.ECF().ArquivoMF_Binario_DLL(k.pasta.filePath(QStringLiteral("mf.bin"))); });
             // A second bench while the first is alive: it saves the first one's clock and home
             // folder and, being destroyed earlier, gives them back to it.
             Bancada k2;
             TBibliotecasFiscNETSimuladas b2;
             // The failure comes after the port was opened. The library's port has to be closed,
             // as the last call, and the component activated again, although an error is on its
             // way to the caller; a port left open would shut the component out.
             b2.Retornos[QStringLiteral("Elgin_LeMemoriasBinario")] = {-3};
             const QString f = MensagemFalha([&] { k2.ecf.ECF().ArquivoMF_Binario_DLL(k2.pasta.filePath(QStringLiteral("mf.bin"))); });
             r << f + u'/' + QString::number(b2.PortaElginAberta) + QString::number(k2.ecf.Ativo()) +
                      QString::number(b2.Chamadas.last().startsWith(QStringLiteral("Elgin_FechaPortaSerial")));
             return r.join(u';');
         },
         QStringLiteral("2/11/1;Erro: -5 ao abrir a Porta com:\r\nElgin_AbrePortaSerial();"
                        "Erro ao executar Elgin_LeMemoriasBinario.\r\nCod.: -3/011")},
        {"o nome do CAT52 numa pasta, numa DataRegis",
         [] {
             Bancada k(QStringLiteral("DataRegis"));
             TBibliotecasFiscNETSimuladas b;
             // A valid date with a null QTime gives midnight in Qt, so both ends of the period are
             // the start of the same day.
             const QDateTime d(QDate(2026, 3, 2), QTime());
             // The path ends in a slash, so it names a folder and the driver must compose the file
             // name itself, from the prefix, the serial number and the date.
             k.ecf.ECF().ArquivoMFD_DLLPorData(d, d, k.pasta.path() + u'/', {docTodos}, finCAT52);
             const QString esperado = k.pasta.path() + u'/' +
                                      TVUVuECF::NomeArqCAT52(k.ecf.ECF().PrefixoArquivoCAT52, k.ecf.ECF().GetNumSerie(), d.date());
             return QString::number(b.Chamadas.filter(QStringLiteral("Gera_AtoCotepe1704_Periodo_MFD(")).size()) + u'/' +
                    QString::number(QFileInfo::exists(esperado));
         },
         QStringLiteral("1/1")},
        {"-12 e -30 com seus textos",
         [] {
             QStringList r;
             // One code with a known text and one without. For the unknown code the message keeps
             // the number and ends after the dash, so the figure isn't lost.
             for (int c : {-12, -30}) {
                 Bancada k(QStringLiteral("Bematech"));
                 TBibliotecasFiscNETSimuladas b;
                 b.Retornos[QStringLiteral("DLLReadLeMemorias")] = {c};
                 r << MensagemFalha([&] {
                     k.ecf.ECF().ArquivoMFD_DLLPorCOO(1, 2, k.pasta.filePath(QStringLiteral("a.txt")), {}, finMFD, tpcCOO);
                 });
             }
             return r.join(u'|');
         },
         QStringLiteral("Erro ao executar DLLReadLeMemorias.\r\nCod.: -12 - Sem Sinal de CTS.|"
                        "Erro ao executar DLLReadLeMemorias.\r\nCod.: -30 - ")},
        {"sem cópia sobre si mesmo; a imagem copiada para o nome pedido",
         [] {
             Bancada k(QStringLiteral("Bematech"));
             TBibliotecasFiscNETSimuladas b;
             // This is the very path where the library leaves its image. Copying it onto itself
             // would risk losing it, so in that case it must stay as it is; for any other name a
             // copy is made and the original remains, which is why both files exist at the end.
             const QString proprio = k.pasta.filePath(QStringLiteral("VUVuMF.MF"));
             const QString outro = k.pasta.filePath(QStringLiteral("pedido.mf"));
             k.ecf.ECF().ArquivoMF_Binario_DLL(proprio);
             k.ecf.ECF().ArquivoMF_Binario_DLL(outro);
             return QString::number(QFileInfo::exists(proprio)) + QString::number(QFileInfo::exists(outro)) + u'/' +
                    QString::number(k.ecf.Ativo());
         },
         QStringLiteral("11/1")},
    });
}

// A whole coupon on a bad line: the opening told by the COO and the fiscal state, a sale by the item counter, an
// item's cancellation and the subtotal's discount by the document's subtotal, a payment by the amount paid, each
// read before the command (a read lost or garbled is asked again), the closing by the fiscal state.
// A sale the printer never made, answered by a frame that does not hold - another command's sequence, or bytes
// before the frame: not believed, the printer is read back (the item counter as it was) and the sale sent once more.
TEST(VUVuECFFiscNET, RespostaQueNaoSeSustentaNaoEhVenda)
{
    // The last: the paper's end in a frame of another sequence, which is no paper's end either.
    for (const char* resposta : {"{0;0;;5}", "xx{0;0;;5}", "{0;7003;NomeErro=\"ErroCMDSemPapel\";32}"}) {
        SCOPED_TRACE(resposta);
        Bancada k;
        // Called on the component and not on ECF(), because it is the component's call that reads
        // the printer back and decides whether to send again.
        k.ecf.AbreCupom();
        // The frame takes the place of the printer's answer and the sale isn't made. Its sequence
        // is 0, a number the driver never sends, so even code 0 in it proves nothing.
        k.protocolo([resposta](P& p) { p.Roteiro.push_back({QStringLiteral("VendeItem"), 0, {}, {}, QLatin1String(resposta)}); });
        k.impressora.LimparComandos();
        EXPECT_EQ(MensagemFalha([&] {
                      k.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("P"), QStringLiteral("T0"), 1, 1);
                  }),
                  QStringLiteral("(nada)"));
        // Two sends and one item together are the proof: the sale was repeated, and repeated only
        // because the first had not been made.
        EXPECT_EQ(k.enviados(QStringLiteral("VendeItem")).size(), 2);
        EXPECT_EQ(k.impressora.Estado().Itens, 1);
        EXPECT_EQ(k.semPapel, 0);
    }
    // The paper's end in a frame that holds: the paper-out event, and the sale the printer did not make told by the
    // item counter and sent once more.
    Bancada k;
    k.ecf.AbreCupom();
    k.protocolo([](P& p) { p.Roteiro.push_back({QStringLiteral("VendeItem"), 7003, QStringLiteral("ErroCMDSemPapel")}); });
    k.impressora.LimparComandos();
    EXPECT_EQ(MensagemFalha([&] { k.ecf.VendeItem(QStringLiteral("1"), QStringLiteral("P"), QStringLiteral("T0"), 1, 1); }),
              QStringLiteral("(nada)"));
    // The event comes once, for the attempt that met the paper's end; the repeated sale must not
    // raise it again.
    EXPECT_EQ(k.semPapel, 1);
    EXPECT_EQ(k.enviados(QStringLiteral("VendeItem")).size(), 2);
    EXPECT_EQ(k.impressora.Estado().Itens, 1);
}

// The bench of the bad-line tables: its rates, its payment forms and its non-fiscal kinds (the third a kind of its
// own, besides the withdrawal's and the supply's).
TCupomLinhaRuim LinhaRuimFiscNET()
{
    TCupomLinhaRuim c;
    c.Modelo = ecfFiscNET;
    // Passed as a function that works on whatever printer it is handed, so the same tables can be
    // put into more than one simulated printer.
    c.PrepararImpressora = [](TImpressoraSimulada& i) {
        i.AlterarProtocolo<P>([](P& p) {
            p.Formas[1] = QStringLiteral("Cheque");
            p.NaoFiscais[2] = QStringLiteral("Recebimento");
        });
    };
    c.Aliquota = QStringLiteral("T0");
    c.Forma1 = QStringLiteral("-2");
    c.Forma2 = QStringLiteral("0");
    c.FormaVinculado = QStringLiteral("0");
    // The index of the kind added above as NaoFiscais[2]. The two have to change together, as do
    // the payment indices: -2 is cash and 0 the first form of the table.
    c.CNF = QStringLiteral("2");
    c.DescontoSubtotal = -1.50;
    return c;
}

// A point of the line is recognised by how the command begins. The parameter is included where the
// name isn't enough: the subtotal and the amount paid are both LeMoeda, the item counter and the
// COO both LeInteiro.
const TPontoLinha kSubtotalFiscNET{"LeMoeda;NomeDadoMonetario=\"TotalDocLiquido\""},
    kPagoFiscNET{"LeMoeda;NomeDadoMonetario=\"TotalDocValorPago\""},
    kItensFiscNET{"LeInteiro;NomeInteiro=\"ContadorDocUltimoItemVendido\""},
    kCOOFiscNET{"LeInteiro;NomeInteiro=\"COO\""};

// Ties each step of the standard coupon to the command that performs it and to the read that tells
// whether it happened. A change in which register the driver consults for a step must be repeated
// here.
std::vector<TPassoLinhaRuim> CupomFiscNET()
{
    using C = TPassoCupom;
    // The closing has no read of its own in the table, and the last two rows have a read but no
    // command: there it is the reading of a table that gets disturbed in the middle of a sale or
    // payment.
    return {
        {.Passo = C::Abertura, .Comando = {"AbreCupomFiscal;"}, .Leitura = kCOOFiscNET},
        {.Passo = C::Venda1, .Comando = {"VendeItem;"}, .Leitura = kItensFiscNET},
        {.Passo = C::Venda2, .Comando = {"VendeItem;"}, .Leitura = kItensFiscNET},
        {.Passo = C::CancelamentoItem, .Comando = {"CancelaItemFiscal;"}, .Leitura = kSubtotalFiscNET},
        {.Passo = C::Venda3, .Comando = {"VendeItem;"}, .Leitura = kItensFiscNET},
        {.Passo = C::Totalizacao, .Comando = {"AcresceSubtotal;"}, .Leitura = kSubtotalFiscNET},
        {.Passo = C::Pagamento1, .Comando = {"PagaCupom;"}, .Leitura = kPagoFiscNET},
        {.Passo = C::Pagamento2, .Comando = {"PagaCupom;"}, .Leitura = kPagoFiscNET},
        {.Passo = C::Fechamento, .Comando = {"EncerraDocumento;"}},
        // The rates and the payment forms the first sale and the first payment read.
        {.Passo = C::Venda1, .Leitura = {"LeAliquota;"}},
        {.Passo = C::Pagamento1, .Leitura = {"LeMeioPagamento;"}},
    };
}

TEST(VUVuECFFiscNET, CupomNaLinhaRuim)
{
    // The steps are added here and not in LinhaRuimFiscNET, as the tests of the other documents
    // use the same bench without them.
    TCupomLinhaRuim c = LinhaRuimFiscNET();
    c.Passos = CupomFiscNET();
    CorrerCupomLinhaRuim<P>(c);
}

// The Leitura X by the COO read before it, a cancellation by the COO it takes with no document left open. The Z is
// told by the CRZ the same way, but each of its cases would wait out its 900 s for an answer.
TEST(VUVuECFFiscNET, DocumentosNaLinhaRuim)
{
    std::vector<TDocumentoLinhaRuim> d = DocumentosPadrao("EmiteLeituraX;", "EmiteReducaoZ;", "CancelaCupom;",
                                                          "CancelaCupom;", QStringLiteral("T0"), QStringLiteral("-2"));
    // Takes out the Z, which is the second of the standard documents. This counts on the order in
    // which DocumentosPadrao returns them; if the order changed, another document would silently
    // go untested.
    d.erase(d.begin() + 1);
    for (const TDocumentoLinhaRuim& l : LeiturasMemoriaFiscalLinhaRuim("EmiteLeituraMF;", "EmiteLeituraMF;"))
        d.push_back(l);
    // The non-fiscal kind is "1" here, one the printer has by default, since this test doesn't use
    // LinhaRuimFiscNET and its added third kind.
    for (const TDocumentoLinhaRuim& k : CorrecoesEstado({.CancelaCupom = {"CancelaCupom;"}, .FechaRelatorio = {"EncerraDocumento;"},
                                                         .CancelaNaoFiscal = {"CancelaCupom;"}, .ReducaoZ = {"EmiteReducaoZ;"},
                                                         .Aliquota = QStringLiteral("T0"), .Forma = QStringLiteral("-2"),
                                                         .CNF = QStringLiteral("1")}))
        if (k.Comando.Inicio != "EmiteReducaoZ;")
            d.push_back(k);
    CorrerDocumentosLinhaRuim<P>(ecfFiscNET, {}, d);
}

// The documents besides the readings: an item's discount (sent by the sale that carries it) and its cancellation by
// the document's subtotal read before, the totalling's discount by the subtotal, a payment by the amount paid; every
// document that prints - a report, a linked receipt, a non-fiscal receipt, the withdrawal, the supply, a linked
// receipt's reversal - by the COO moved by one; a document's ending (EncerraDocumento) by the fiscal state left free;
// a non-fiscal item by the receipt's subtotal; a line, which no read tells, is unknown.
std::vector<TRoteiroLinhaRuim> DocumentosFiscNET(const TCupomLinhaRuim& c)
{
    using C = TPassoCupom;
    using D = TDesfecho;
    // One script for each kind of document, each pairing the steps with the commands to disturb. A
    // row without Desfecho or Verificar keeps the default expectation; those fields are filled in
    // only where the outcome differs.
    std::vector<TRoteiroLinhaRuim> r;
    // The discount is found by AcresceItemFiscal with Cancelar=f. Its cancellation uses the same
    // command with Cancelar=t, so the parameter has to be part of the match.
    const std::vector<TPassoLinhaRuim> venda = {
        {.Passo = C::Abertura, .Comando = {"AbreCupomFiscal;"}},
        {.Passo = C::VendaComDesconto, .Comando = {"VendeItem;"}},
        {.Passo = C::VendaComDesconto, .Comando = {"AcresceItemFiscal;Cancelar=f"}},
        {.Passo = C::Totalizacao, .Comando = {"AcresceSubtotal;"}},
        {.Passo = C::PagamentoUnico, .Comando = {"PagaCupom;"}},
        {.Passo = C::Fechamento, .Comando = {"EncerraDocumento;"}},
    };
    r.push_back(VendaComDescontoLinhaRuim(c, false, venda));
    // The same sale with its discount cancelled: the other steps are the sale's above.
    r.push_back(VendaComDescontoLinhaRuim(c, true, {{.Passo = C::CancelamentoDescontoItem,
                                                     .Comando = {"AcresceItemFiscal;Cancelar=t"}}}));
    // A text line leaves no trace in a counter or a total, so its outcome is Incerto, and the
    // expected notice carries the line itself for someone to look for on the paper.
    r.push_back(VinculadoLinhaRuim(c, {
        {.Passo = C::AberturaVinculado, .Comando = {"AbreCreditoDebito;"}},
        {.Passo = C::LinhaVinculado, .Comando = {"ImprimeTexto;"}, .Desfecho = D::Incerto,
         .Verificar = TVUVuECFClass::VerificarLinha(linharuim::kLinhaVinculado)},
        {.Passo = C::FechamentoRelatorio, .Comando = {"EncerraDocumento;"}},
    }));
    r.push_back(RelatorioLinhaRuim({
        {.Passo = C::AberturaRelatorio, .Comando = {"AbreGerencial;"}},
        {.Passo = C::LinhaRelatorio, .Comando = {"ImprimeTexto;"}, .Desfecho = D::Incerto,
         .Verificar = TVUVuECFClass::VerificarLinha(linharuim::kLinhaRelatorio)},
        {.Passo = C::FechamentoRelatorio, .Comando = {"EncerraDocumento;"}},
    }));
    r.push_back(NaoFiscalLinhaRuim(c, {
        {.Passo = C::AberturaNaoFiscal, .Comando = {"AbreCupomNaoFiscal;"}},
        {.Passo = C::ItemNaoFiscal, .Comando = {"EmiteItemNaoFiscal;"}},
        {.Passo = C::PagamentoNaoFiscal, .Comando = {"PagaCupom;"}},
        {.Passo = C::FechamentoNaoFiscal, .Comando = {"EncerraDocumento;"}},
    }));
    // Withdrawal and supply go through the four commands of a non-fiscal receipt, but within one
    // call of the program. All four rows therefore belong to the same step.
    for (const C caixa : {C::Sangria, C::Suprimento})
        r.push_back(CaixaLinhaRuim(caixa == C::Suprimento, {
            {.Passo = caixa, .Comando = {"AbreCupomNaoFiscal;"}},
            {.Passo = caixa, .Comando = {"EmiteItemNaoFiscal;"}},
            {.Passo = caixa, .Comando = {"PagaCupom;"}},
            {.Passo = caixa, .Comando = {"EncerraDocumento;"}},
        }));
    // The cancellation refused while the linked receipt stands, which is reversed and ended; the cancellation
    // sent again (the second "CancelaCupom"). The refusal itself is no place: read back, it is rightly sent again.
    r.push_back(EstornoVinculadoLinhaRuim(c, {{.Passo = C::Documento, .Comando = {"EstornaCreditoDebito;"}},
                                                  {.Passo = C::Documento, .Comando = {"EncerraDocumento;"}},
                                                  {.Passo = C::Documento, .Comando = {"CancelaCupom;", 2}}}));
    // The same asked with a management report open: the report ended first, then the coupon cancelled; and with the
    // coupon's linked receipt open: the receipt ended first (its place here; the reversal's are the script's above),
    // then as above.
    r.push_back(CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Relatorio,
                                                        {{.Passo = C::Documento, .Comando = {"EncerraDocumento;"}},
                                                         {.Passo = C::Documento, .Comando = {"CancelaCupom;"}}}));
    // The second CancelaCupom again, as in the script of the reversal: the first one meets the
    // linked receipt and is refused. With only a report open, above, nothing is linked and the
    // first one counts.
    r.push_back(CancelamentoComDocumentoAbertoLinhaRuim(c, TDocumentoAberto::Vinculado,
                                                        {{.Passo = C::Documento, .Comando = {"EncerraDocumento;"}},
                                                         {.Passo = C::Documento, .Comando = {"CancelaCupom;", 2}}}));
    // A payment asked again after one that never reached the line, and after one the printer refused.
    const std::vector<TPassoLinhaRuim> pagamento = {{.Passo = C::PagamentoUnico, .Comando = {"PagaCupom;"}},
                                                    {.Passo = C::Fechamento, .Comando = {"EncerraDocumento;"}}};
    r.push_back(PagamentoAposFalhaLinhaRuim(c, pagamento));
    // Here the printer does answer, with code 8011, so the failure is certain and the payment
    // asked again must go in once.
    r.push_back(PagamentoAposFalhaLinhaRuim(
        c, pagamento,
        {{TImpressoraSimulada::Resposta::Responder, "8011;NomeErro=\"ErroCMDFormaPagamentoIndefinida\"", 0, {}, "PagaCupom;"}}));
    // The consumer given after the opening and the footer: texts of the closing, which follows whatever became of
    // each.
    r.push_back(ConsumidorNoFechamentoLinhaRuim(c, {
        {.Passo = C::Totalizacao, .Comando = {"AcresceSubtotal;"}},
        {.Passo = C::PagamentoUnico, .Comando = {"PagaCupom;"}},
        {.Passo = C::Fechamento, .Comando = {"ImprimeTexto;"}, .Desfecho = D::Feito},
        {.Passo = C::Fechamento, .Comando = {"IdentificaConsumidor;"}, .Desfecho = D::Feito},
        {.Passo = C::Fechamento, .Comando = {"EncerraDocumento;"}},
    }));
    return r;
}

// Runs the scripts one by one on the shared bench description. Its list of coupon steps is left
// empty, since each script brings its own.
TEST(VUVuECFFiscNET, NaoFiscaisNaLinhaRuim)
{
    const TCupomLinhaRuim c = LinhaRuimFiscNET();
    for (const TRoteiroLinhaRuim& r : DocumentosFiscNET(c))
        CorrerRoteiroLinhaRuim<P>(c, r);
}

// Random garbage in place of the answers of the coupon's and the documents' memory commands and table reads.
TEST(VUVuECFFiscNET, LixoNaLinha)
{
    TCupomLinhaRuim c = LinhaRuimFiscNET();
    c.Passos = CupomFiscNET();
    // Each garbage answer without an end waits out the time-out: the devices' clock three times faster.
    c.PrepararComponente = RelogioMaisRapido(30);
    // Both sets are used: the coupon's own steps in c and the scripts of the other documents. A
    // step added to either table is thereby covered here as well.
    CorrerLixoLinhaRuim<P>(c, RoteirosDoLixo(c, DocumentosFiscNET(c), {.SemTextos = true}), {.Voltas = 24, .Respostas = 300});
}

} // namespace
} // namespace tavoren::test
