// Payables paid with an own cheque and such payments cancelled: the screen's payment of 100,00 and 50,00 with a
// cheque of 153,00, the checks before it, two workstations issuing on one account, the bank layouts against golden
// files, the cancellation back to the titles' earlier state and one cheque number on two banks.
#include "DadosPagamentoCheque.h"
#include "finance/payables/UnCanCheque.h"
#include "finance/payables/UnImpressaoCheque.h"
#include "finance/payables/UnPagCheque.h"
#include "finance/services/UnBaixaDocumentos.h"
#include "finance/services/UnChequeProprio.h"
#include "framework/data/Database.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/DBGrid.h"
#include "reports/UnDMImpressao.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/EventosMensagem.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/RespostasImpressao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QFile>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>


using namespace tavoren;
using namespace tavoren::test;

namespace {

class ChequeProprioTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql(kDadosPagamentoCheque);
        RegistrarDialogoImpressoras();
    }
    void TearDown() override
    {
        DefinirFabricaEscolhaImpressora({});
        CadastroTest::TearDown();
    }
    // What a run to `porta` wrote of the cheque, sent.
    static QByteArray escrito(const TDadosImpressaoCheque& c, const QString& porta)
    {
        return TextoImpressao(porta, QStringLiteral("cheque.txt"),
                              [&](TImpressaoTexto& run) { EXPECT_TRUE(ImprimirChequeBanco(run, c)) << c.Banco; });
    }
    QPointer<TFrmPagCheque> abrir()
    {
        QPointer<TFrmPagCheque> f = new TFrmPagCheque;
        MostrarAtiva(f);
        return f;
    }
    // The supplier's titles listed, those given marked, the desk chosen and the value typed.
    void preparar(TFrmPagCheque* f, std::initializer_list<int> titulos, const char* caixa, const char* valor)
    {
        f->EditDev->setText(QStringLiteral("60"));
        f->ChkQdata->setChecked(true);
        f->tbSelecionarClick();
        for (int t : titulos) {
            ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), t)) << t;
            f->DBGridDoc->OnDblClick(*f->DBGridDoc);
        }
        Redigitar(f->EditCxCod, QString::fromLatin1(caixa));
        f->EditNominal->setFocus();
        Redigitar(f->EditValor, QString::fromLatin1(valor));
        f->EditNominal->setFocus();
    }
    QString titulo(int codigo)
    {
        return linhas(QStringLiteral("select docsta, round(docv, 2), round(docjuros, 2), coalesce(docnum, '-'), "
                                     "doctccod, coalesce(docbancod, 0), coalesce(docag, '-'), coalesce(doccc, '-'), "
                                     "to_char(docdsta, 'YYYY-MM-DD HH24:MI'), "
                                     "(select string_agg(docsdocsta, ' ' order by docsd) from docs "
                                     "where docsdoccod = doccod) from doc where doccod = %1")
                          .arg(codigo));
    }
    static TNovoCheque cheque(int caixa, int numero, const char* valor, const char* juros = "0")
    {
        TNovoCheque c;
        c.Caixa = caixa;
        c.Numero = numero;
        c.Proposto = true;
        c.Valor = *TDecimal::DeTexto(QString::fromLatin1(valor));
        c.Juros = *TDecimal::DeTexto(QString::fromLatin1(juros));
        c.Emitente = QStringLiteral("EMPRESA PADRAO");
        c.Nominal = QStringLiteral("ATACADO NORTE");
        c.Usuario = 2;
        return c;
    }
    ScriptedAnswers respostas;
};

// 100,00 and 50,00 paid with a cheque of 153,00: the desk proposes 001235 (its last is 1234), "Juros" becomes 3,00,
// the titles get 2,00 and 1,00 each with the cheque's number, account and collection type, 'AC' with its history
// row; the account's last number is the cheque's; no cash movement; the cheque is then shown for printing. A value
// below the total and a save with nothing marked are refused and write nothing.
TEST_F(ChequeProprioTest, TwoTitlesPaidWithOneCheque)
{
    QPointer<TFrmPagCheque> f = abrir();
    EXPECT_EQ(f->Estado(), TFrmPagCheque::TEstado::Consulta);
    EXPECT_FALSE(f->tbGravar->isEnabled());
    preparar(f, {}, "2", "150");
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione ao menos um documento."));

    for (int t : {71, 72}) {
        ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), t));
        f->DBGridDoc->OnDblClick(*f->DBGridDoc);
    }
    EXPECT_EQ(f->Componentes.Controle<QLabel>(QStringLiteral("LabelTotal"))->text(), QStringLiteral("150,00"));
    EXPECT_EQ(f->EditNCheque->text(), QStringLiteral("001235"));
    EXPECT_EQ(f->EditAg->text() + u'/' + f->EditCC->text(), QStringLiteral("1234/56789"));
    EXPECT_EQ(f->EditEmitente->text(), QStringLiteral("EMPRESA PADRÃO"));
    Redigitar(f->EditValor, QStringLiteral("149"));
    f->EditNominal->setFocus();
    EXPECT_EQ(f->EditJuros->text(), QStringLiteral("0,00"));
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Soma total das parcelas não confere com o valor do cheque."));

    Redigitar(f->EditValor, QStringLiteral("153"));
    Redigitar(f->EditNominal, QStringLiteral("ATACADO NORTE"));
    f->EditCxCod->setFocus();
    EXPECT_EQ(f->EditJuros->text(), QStringLiteral("3,00"));
    respostas.Responder(mrNo);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Número de documentos a serem pagos: 2. Prosseguir o pagamento?"));
    EXPECT_EQ(linhas("select count(*) from cheque"), QStringLiteral("0"));

    respostas.Responder(mrYes).Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Pagamento efetuado com sucesso."));
    const QString hoje = valor("select to_char(localtimestamp, 'YYYY-MM-DD')");
    EXPECT_EQ(titulo(71).section(u',', 0, 7) + u',' + titulo(71).section(u',', 8).left(10) + u',' +
                  titulo(71).section(u',', 9),
              QStringLiteral("AC,102.00,2.00,1235,12,1,1234,56789,") + hoje + QStringLiteral(",LA AC"));
    EXPECT_EQ(titulo(72).section(u',', 0, 7) + u',' + titulo(72).section(u',', 8).left(10),
              QStringLiteral("AC,51.00,1.00,1235,12,1,1234,56789,") + hoje);
    EXPECT_EQ(linhas("select cheq_numero, round(cheq_valor, 2), round(cheq_juros, 2), cheq_ban_id, cheq_agencia, "
                     "cheq_ccorr, cheq_emitente, cheq_nominal, cheq_funparcod from cheque"),
              QStringLiteral("1235,153.00,3.00,1,1234,56789,EMPRESA PADRÃO,ATACADO NORTE,2"));
    EXPECT_EQ(linhas("select cxcheque from cx where cxcod = 2"), QStringLiteral("1235"));
    EXPECT_EQ(linhas("select count(*) from cxmv"), QStringLiteral("0"));
    EXPECT_EQ(f->Estado(), TFrmPagCheque::TEstado::Emitido);
    EXPECT_TRUE(f->sbImprimirCheque->isEnabled());
    EXPECT_EQ(f->QueryDoc.RecordCount(), 2);
    FotografarTela(f, {.Textos = {{"EditNCheque", QStringLiteral("001235")}, {"EditJuros", QStringLiteral("3,00")},
                                  {"DBGridDoc[0,0]", QStringLiteral("X")}}});
    delete f;
}

// The numbering under the account's lock: two workstations issuing on one account with the same proposal get
// distinct numbers, the account's last the higher; a number typed by the clerk that is taken is refused, and a lower
// one never takes the last number back.
TEST_F(ChequeProprioTest, TwoWorkstationsIssueDistinctNumbers)
{
    TDatabase a, b;
    a.Open(params());
    b.Open(params());
    int numeros[2] = {};
    std::string erros[2];
    const auto emitir = [&](TDatabase& banco, int i) {
        try {
            numeros[i] = EmitirCheque(banco, cheque(2, 1235, "10")).Numero;
        } catch (const std::exception& e) {
            erros[i] = e.what();
        }
    };
    CorrerBloqueados("select 1 from cx where cxcod = 2 for update", [&] { emitir(a, 0); }, [&] { emitir(b, 1); });
    a.Close();
    b.Close();
    EXPECT_EQ(erros[0] + erros[1], "");
    EXPECT_EQ(qMin(numeros[0], numeros[1]), 1235);
    EXPECT_EQ(qMax(numeros[0], numeros[1]), 1236);
    EXPECT_EQ(linhas("select cxcheque from cx where cxcod = 2"), QStringLiteral("1236"));

    TNovoCheque digitado = cheque(2, 1236, "10");
    digitado.Proposto = false;
    EXPECT_EQ(Recusa([&] { EmitirCheque(dbkuo(), digitado); }),
              QStringLiteral("O cheque número 001236 já foi emitido na conta 56789 da agência 1234 do banco 1."));
    digitado.Numero = 900;
    EXPECT_EQ(EmitirCheque(dbkuo(), digitado).Numero, 900);
    EXPECT_EQ(linhas("select cxcheque from cx where cxcod = 2"), QStringLiteral("1236"));
    // The same number on another bank is another cheque.
    EXPECT_EQ(EmitirCheque(dbkuo(), cheque(3, 1235, "10")).Numero, 1235);
    // Refusals of the account's data.
    EXPECT_EQ(Recusa([&] { EmitirCheque(dbkuo(), cheque(1, 0, "10")); }), QStringLiteral("Informe o código do banco"));
    EXPECT_EQ(Recusa([&] { EmitirCheque(dbkuo(), cheque(99, 0, "10")); }), QStringLiteral("Código do banco incorreto"));
    EXPECT_EQ(Recusa([&] { EmitirCheque(dbkuo(), cheque(2, 0, "0")); }), QStringLiteral("Informe o valor do cheque"));
}

// The interest shared in cents with the remainder on the last title, and the amount in words filled to the end of
// its lines with "-" and "x", each line's filler starting with "-".
TEST_F(ChequeProprioTest, InterestSharesAndTheAmountInWords)
{
    const auto d = [](const char* v) { return *TDecimal::DeTexto(QString::fromLatin1(v)); };
    const struct {
        QList<TDecimal> valores;
        const char* juros;
        const char* partes;
    } casos[] = {{{d("100"), d("50")}, "3", "2.0000 1.0000"},
                 {{d("10"), d("10"), d("10")}, "1", "0.3300 0.3300 0.3400"},
                 {{d("100")}, "0.05", "0.0500"},
                 {{d("33.33"), d("66.67")}, "0", "0.0000 0.0000"}};
    for (const auto& c : casos) {
        QStringList partes;
        for (TDecimal p : RatearJurosCheque(c.valores, d(c.juros)))
            partes << p.Texto();
        EXPECT_EQ(partes.join(u' '), QString::fromLatin1(c.partes)) << c.juros;
    }
    EXPECT_EQ(MontarExtensoCheque(d("1.5"), 2, 20, 2),
              QStringList({"  UM REAL E CINQUENT", "A CENTAVOS-x-x-x-x-x"}));
    EXPECT_EQ(MontarExtensoCheque(d("3"), 0, 10, 2), QStringList({"TRES REAIS", "-x-x-x-x-x"}));
    EXPECT_EQ(MontarExtensoCheque(d("153"), 0, 12, 2), QStringList({"CENTO E CINQ", "UENTA E TRES"}))
        << "words beyond the last line are dropped";
}

// The four layouts against their golden files (printer port form, with the initialisation), the file form without
// the initialisation, bank 104 without a layout.
TEST_F(ChequeProprioTest, TheBankLayoutsAgainstGoldenFiles)
{
    QTemporaryDir casa;
    qputenv("TAVOREN_HOME", QFile::encodeName(casa.path()));
    TFilaImpressaoDuplo fila;
    AbridorArquivos abridor;
    TDadosImpressaoCheque c;
    c.Valor = *TDecimal::DeTexto("1234.56");
    c.Nominal = QStringLiteral("ATACADO NORTE LTDA");
    c.Municipio = QStringLiteral("Porto Alegre");
    c.Data = QDate(2026, 3, 21);
    const struct {
        int banco;
        const char* arquivo;
        int inicio; // bytes of the initialisation
    } casos[] = {{1, "cheque-layout-a.prn", 12}, {3, "cheque-layout-a.prn", 12}, {237, "cheque-layout-b.prn", 12},
                 {399, "cheque-layout-b.prn", 12}, {70, "cheque-layout-c.prn", 12}, {341, "cheque-layout-d.prn", 12}};
    for (const auto& caso : casos) {
        c.Banco = caso.banco;
        const QByteArray porta = escrito(c, fila.Fila()), arquivo = escrito(c, QString::fromLatin1(kPortaArquivo));
        QFile golden(CaminhoFonte(TAVOREN_GOLDEN "/") + QString::fromLatin1(caso.arquivo));
        if (qEnvironmentVariableIsSet("TAVOREN_GRAVAR_GOLDEN") && golden.open(QIODevice::WriteOnly))
            golden.write(porta);
        golden.close();
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << caso.arquivo;
        EXPECT_EQ(porta, golden.readAll()) << caso.banco;
        EXPECT_TRUE(porta.startsWith(QByteArray("\x1bJ", 2)));
        EXPECT_EQ(arquivo, porta.mid(caso.inicio)) << caso.banco;
        EXPECT_TRUE(porta.endsWith("\x0c\r\n"));
    }
    c.Banco = 104;
    TImpressaoTexto run(QString::fromLatin1(kPortaArquivo), QStringLiteral("cheque.txt"));
    EXPECT_FALSE(ImprimirChequeBanco(run, c));
    EXPECT_TRUE(run.Texto().isEmpty());
    EXPECT_FALSE(LayoutChequeConfigurado(104));
}

// The saved cheque printed from the screen: to "<Arquivo>" the desktop file without initialisation, opened in the
// editor; to a print queue with it; on bank 104 a warning and nothing printed; the copy through its report project.
TEST_F(ChequeProprioTest, PrintingASavedCheque)
{
    QTemporaryDir casa;
    qputenv("TAVOREN_HOME", QFile::encodeName(casa.path()));
    TFilaImpressaoDuplo fila;
    AbridorArquivos abridor;
    QPointer<TFrmPagCheque> f = abrir();
    preparar(f, {71}, "2", "100");
    respostas.Responder(mrYes).Responder(mrOk);
    f->tbGravar->click();
    ASSERT_EQ(f->Estado(), TFrmPagCheque::TEstado::Emitido);

    TDadosImpressaoCheque esperado;
    esperado.Banco = 1;
    esperado.Valor = *TDecimal::DeTexto("100");
    esperado.Nominal = QString();
    esperado.Municipio = QStringLiteral("Porto Alegre");
    esperado.Data = QDate::fromString(valor("select current_date"), Qt::ISODate);
    respostas.ResponderDialogo(impressora(QStringLiteral("<Arquivo>")));
    f->sbImprimirChequeClick();
    const QString caminho = ObterPastaDesktop() + QStringLiteral("/cheque.txt");
    EXPECT_EQ(abridor.abertos, QStringList{caminho});
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), escrito(esperado, QString::fromLatin1(kPortaArquivo)));

    respostas.ResponderDialogo(impressora(fila.Fila()));
    f->sbImprimirChequeClick();
    const QByteArray impresso = fila.Recebido();
    EXPECT_EQ(impresso, escrito(esperado, fila.Fila()));

    DMImpressao().Visualizador = [](const QString&) {};
    f->sbCopiaClick();
    EXPECT_EQ(DMImpressao().UltimaExecucao().Projeto, QStringLiteral("CopiaCheque.RAV"));
    EXPECT_EQ(DMImpressao().UltimaExecucao().Parametro(QStringLiteral("BanDes")), QStringLiteral("BANCO DO BRASIL CC"));
    EXPECT_TRUE(DMImpressao().UltimaExecucao().Parametro(QStringLiteral("Data")).startsWith(u"Porto Alegre, "));
    EXPECT_EQ(DMImpressao().UltimaExecucao().Linhas, 1);
    sql("update conf set conf_arq_logo = '/nao/existe.jpg' where confempparcod = 1");
    Achar<QRadioButton>(f, "RGTipoImpressao_1")->setChecked(true);
    respostas.AceitarAvisos();
    f->sbCopiaClick();
    EXPECT_EQ(DMImpressao().UltimaExecucao().Projeto, QStringLiteral("CopiaChequeLogon.RAV"));
    EXPECT_EQ(DMImpressao().UltimaExecucao().Parametro(QStringLiteral("imagem")), QStringLiteral("/nao/existe.jpg"));
    DMImpressao().Visualizador = nullptr;

    // A cheque of bank 104 is saved but has no layout.
    sql("delete from cheque; update doc set docsta = 'LA', docnum = '7200' where doccod = 72");
    preparar(f, {72}, "4", "50");
    respostas.Responder(mrYes).Responder(mrOk);
    f->tbGravar->click();
    respostas.ResponderDialogo(impressora(fila.Fila())).Responder(mrOk);
    const QByteArray antes = fila.Recebido();
    f->sbImprimirChequeClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("O Layout de cheque para este banco Não está configurado!"));
    EXPECT_EQ(fila.Recebido(), antes);
    qunsetenv("TAVOREN_HOME");
    delete f;
}

// Cancelling the cheque of 153,00: the titles back at 100,00 and 50,00 with no interest, their earlier status and
// its moment, the number, account and collection type they had, without their 'AC' history rows; the cheque row
// gone; the account's last number unchanged. A title that had no history row goes back to 'LA' at its launch.
TEST_F(ChequeProprioTest, CancellingBringsTheTitlesBack)
{
    const TChequeEmitido e =
        PagarComChequeProprio(dbkuo(), cheque(2, 1235, "153", "3"), {{1, 71}, {1, 72}});
    PagarComChequeProprio(dbkuo(), cheque(2, 0, "80"), {{1, 73}});
    QPointer<TFrmCanCheque> f = new TFrmCanCheque;
    MostrarAtiva(f);
    respostas.Responder(mrOk);
    f->tbCancelarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nenhum cheque para ser cancelado."));

    respostas.ResponderDialogo(escolherNaLista("cheq_id", e.Id));
    f->tbBuscarClick();
    EXPECT_EQ(f->QueryDoc.RecordCount(), 2);
    EXPECT_EQ(f->EditNCheque->text(), QStringLiteral("001235"));
    EXPECT_EQ(f->EditCxCod->text() + u' ' + f->EditCxDes->text(), QStringLiteral("2 BANCO DO BRASIL CC"));
    EXPECT_EQ(f->LabelTotal->text(), QStringLiteral("153,00"));
    EXPECT_EQ(f->EditJuros->text(), QStringLiteral("3,00"));
    FotografarTela(f, {.Textos = {{"EditNCheque", QStringLiteral("001235")}, {"DBGridDoc[0,6]", QStringLiteral("102,00")}}});

    respostas.Responder(mrNo);
    f->tbCancelarClick();
    EXPECT_EQ(linhas("select count(*) from cheque"), QStringLiteral("2"));
    respostas.Responder(mrYes).Responder(mrOk);
    f->tbCancelarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Cheque Cancelado com Sucesso"));
    EXPECT_EQ(titulo(71), QStringLiteral("LA,100.00,0.00,7100,11,0,-,-,2026-01-05 10:00,LA"));
    EXPECT_EQ(titulo(72), QStringLiteral("LA,50.00,0.00,7200,11,0,-,-,2026-01-05 10:00,LA"));
    EXPECT_EQ(linhas("select docobs from doc where doccod = 71"), QStringLiteral("NOTA 10"));
    EXPECT_EQ(linhas("select count(*) from cheque"), QStringLiteral("1"));
    EXPECT_EQ(linhas("select cxcheque from cx where cxcod = 2"), QStringLiteral("1236"));
    EXPECT_TRUE(f->EditNCheque->text().isEmpty());

    // Title 73 had no history before its payment.
    EXPECT_EQ(CancelarPagamentoCheque(dbkuo(), e.Id + 1, 2), 1);
    EXPECT_EQ(titulo(73), QStringLiteral("LA,80.00,0.00,7300,11,0,-,-,2026-01-06 09:30,"));
    EXPECT_EQ(Recusa([&] { CancelarPagamentoCheque(dbkuo(), e.Id, 2); }), QStringLiteral("Este cheque já foi cancelado."));
    delete f;
}

// One number on two banks: cancelling bank 1's cheque leaves the titles of bank 237's alone; a cheque whose title was
// settled meanwhile is not offered and its cancellation is refused by the title.
TEST_F(ChequeProprioTest, OneNumberOnTwoBanks)
{
    const TChequeEmitido brasil = PagarComChequeProprio(dbkuo(), cheque(2, 1235, "100"), {{1, 71}});
    const TChequeEmitido bradesco = PagarComChequeProprio(dbkuo(), cheque(3, 1235, "50"), {{1, 72}});
    ASSERT_EQ(brasil.Numero, bradesco.Numero);
    EXPECT_EQ(CancelarPagamentoCheque(dbkuo(), brasil.Id, 2), 1);
    EXPECT_EQ(titulo(71).left(10), QStringLiteral("LA,100.00,"));
    EXPECT_EQ(titulo(72).left(36), QStringLiteral("AC,50.00,0.00,1235,12,237,0001,1111,"));

    // Title 72 clears: its cheque is no longer offered, nor cancelled.
    TTituloBaixa t;
    t.Empresa = 1;
    t.Codigo = 72;
    t.Numero = QStringLiteral("1235");
    t.ValorPago = *TDecimal::DeTexto("50");
    t.DataPagamento = QDate::currentDate();
    t.Conta = 901;
    t.TipoCobranca = 12;
    t.Banco = 237;
    t.Agencia = QStringLiteral("0001");
    t.ContaCorrente = QStringLiteral("1111");
    TOpcoesBaixa o;
    o.Caixa = 3;
    o.Usuario = 2;
    BaixarDocumentos(dbkuo(), {t}, o);
    QPointer<TFrmCanCheque> f = new TFrmCanCheque;
    MostrarAtiva(f);
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& l = static_cast<TFormL2&>(w);
        l.show();
        EXPECT_FALSE(l.QueryLoc.Locate(QStringLiteral("cheq_id"), bradesco.Id));
        return int(mrCancel);
    });
    f->tbBuscarClick();
    EXPECT_FALSE(f->QueryCheque.Active() && !f->QueryCheque.IsEmpty()) << "nothing chosen, the screen as it was";
    EXPECT_TRUE(Recusa([&] { CancelarPagamentoCheque(dbkuo(), bradesco.Id, 2); })
                    .startsWith(u"O Documento: 1235 (Cod.Lanc 72) não está mais aguardando compensação (situação BA)"));
    EXPECT_EQ(linhas("select count(*) from cheque"), QStringLiteral("1"));
    delete f;
}

} // namespace

