// The duplicata, promissory-note, slip-listing and extension-letter screens offscreen, over the receivables of
// DadosDuplicatas.h: what each selection lists for its filters, the marks, what a print writes and keeps, and what a
// failing or cancelled print leaves as it was.

#include "finance/slips/UnCartaProrrogacao.h"
#include "finance/slips/UnFormECartaPr.h"
#include "finance/slips/UnFormImprDP.h"
#include "finance/slips/UnFormImprPromissoria.h"
#include "framework/data/EventosTexto.h"
#include "finance/slips/UnFrmRelBol.h"
#include "framework/data/EventosConsulta.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/UnDMImpressao.h"
#include "tests/finance/slips/DadosDuplicatas.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/Digitacao.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/RespostasImpressao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

class FormsDuplicataTest : public DuplicatasTest {
protected:
    void SetUp() override
    {
        DuplicatasTest::SetUp();
        RegistrarDialogoImpressoras();
        DMImpressao().Visualizador = [](const QString&) {};
        // Bank-slip titles for the listing: 24 never printed, 25 marked "N" on load 800, 26 printed, 27 settled;
        // title 23 of a document that is no number, on the promissory type.
        sql("insert into doc (doccod, docempparcod, doctipo, docsta, doctccod, docdevparcod, docrcaparcod, docv, docnum, "
            "  doc_notafiscal, docdvenc, docdlan, doccarcod, docimpresso) values "
            "  (23, 1, 'CRC', 'LA', 34, 61, 70, 40, 'S/N', 'S/N', '2024-04-07', '2024-03-07', 0, null),"
            "  (24, 1, 'CRC', 'LA', 35, 60, 70, 310, '5001-3', '5001', '2024-04-08', '2024-03-04', 0, null),"
            "  (25, 1, 'CRC', 'LA', 35, 61, 70, 320, '6001-1', '6001', '2024-04-09', '2024-03-06', 800, 'N'),"
            "  (26, 1, 'CRC', 'LA', 35, 61, 70, 330, '6001-2', '6001', '2024-04-10', '2024-03-06', 0, 'S'),"
            "  (27, 1, 'CRC', 'BA', 35, 61, 70, 340, '6001-3', '6001', '2024-04-11', '2024-03-06', 0, null);");
    }
    void TearDown() override
    {
        DMImpressao().Visualizador = nullptr;
        DefinirFabricaEscolhaImpressora({});
        DuplicatasTest::TearDown();
    }
    template <class T> QPointer<T> abrir()
    {
        QPointer<T> f = new T;
        MostrarAtiva(f);
        return f;
    }
    static QString coluna(TDataSet& d, const char* campo)
    {
        QStringList l;
        for (d.First(); !d.Eof(); d.Next())
            l << d[QString::fromLatin1(campo)].AsString().trimmed();
        l.sort();
        return l.join(u' ');
    }
    QString impresso(int doccod)
    {
        return AbrirConsultaValor(QStringLiteral("select coalesce(docimpresso, '-') from doc where doccod = :0"), doccod)
            .toString();
    }
    int layoutGuardado()
    {
        return AbrirConsultaValor(QStringLiteral("select coalesce(conflayduplicata, -1) from conf where confempparcod = 1"))
            .toInt();
    }
    TFilaImpressaoDuplo fila{QStringLiteral("DUPLICATAS")};
    AbridorArquivos abridor;
    ScriptedAnswers respostas;
};

TEST_F(FormsDuplicataTest, DuplicatasListTitlesOrInstallmentsNeverChequesAndKeepTheLayoutOfATextPrint)
{
    QPointer<TFormImprDP> f = abrir<TFormImprDP>();
    f->CheckQData->setChecked(true);
    const struct {
        int situacao; // 0 "Efetivados", 1 "Não Efetivados"
        bool apenasDuplicata;
        const char* documentos;
    } casos[] = {
        {0, true, "5001-1/1"},  // the open title; the settled one is not listed
        {0, false, "5001-1/1"},
        {1, true, "5001-1/1 5001-1/2"}, // the deleted installment is not listed
        {1, false, "5001-1/1 5001-1/2 6001-1/1 77-1/1 80-1/1"}, // neither the cheque (79) nor the payable one (78)
    };
    for (const auto& c : casos) {
        f->cbEf->setCurrentIndex(c.situacao);
        f->ChkCob->setChecked(c.apenasDuplicata); // a click reselects; set, then select
        Achar<QAbstractButton>(f, "btnSelecionar")->click();
        EXPECT_EQ(coluna(f->QDP, "documento"), QString::fromLatin1(c.documentos)) << c.situacao << c.apenasDuplicata;
        EXPECT_EQ(coluna(f->QDP, "chk").count(u'X'), f->QDP.RecordCount());
    }
    // An installment's total counts the live installments of every entry of its invoice's number in the company, of
    // any collection type, listed or not: the boleto of a second entry of 5001 adds one; the deleted installment and
    // another company's entry of the same number add none.
    sql("insert into cpr (cprcod, cprempparcod, cprtipo, cprparcod, cprdocnum, cprdocserie, cprdlan) values "
        "  (17, 1, 'CRC', 60, 5001, '1', '2024-03-04'), (17, 2, 'CRC', 60, 5001, '1', '2024-03-04');"
        "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgsta, cprpgtccod, cprpgdvenc) values "
        "  (1, 17, 1, 5, 'A', 35, '2024-04-03'), (2, 17, 1, 5, 'A', 35, '2024-04-03');");
    f->cbEf->setCurrentIndex(1);
    f->ChkCob->setChecked(true);
    Achar<QAbstractButton>(f, "btnSelecionar")->click();
    f->ChkCob->setChecked(false);
    QStringList totais;
    for (f->QDP.First(); !f->QDP.Eof(); f->QDP.Next())
        totais << f->QDP[u"documento"].AsString() + u'=' + f->QDP[u"total"].AsString();
    totais.sort();
    EXPECT_EQ(totais.join(u' '), QStringLiteral("5001-1/1=3 5001-1/2=3"));
    sql("delete from cprpg where cprpgcprcod = 17; delete from cpr where cprcod = 17");
    // The invoice of an entry is its own: the load's filter finds the entry whose invoice is on load 800.
    f->EditCar->setText(QStringLiteral("800"));
    Achar<QAbstractButton>(f, "btnSelecionar")->click();
    EXPECT_EQ(coluna(f->QDP, "documento"), QStringLiteral("6001-1/1"));
    f->EditCar->clear();
    // Number and series as typed, compared as text.
    for (const char* n : {"50a1", "5001' or '1'='1"}) {
        f->Editnfnum->setText(QString::fromUtf8(n));
        Achar<QAbstractButton>(f, "btnSelecionar")->click();
        EXPECT_EQ(f->QDP.RecordCount(), 0) << n;
        EXPECT_FALSE(f->btnImprimir->isEnabled());
    }
    f->Editnfnum->setText(QStringLiteral("5001"));
    f->EditSerie->setText(QStringLiteral("1"));
    f->ChkCob->setChecked(true);
    Achar<QAbstractButton>(f, "btnSelecionar")->click();
    ASSERT_EQ(f->QDP.RecordCount(), 2);
    // Each row carries its amount in words.
    for (f->QDP.First(); !f->QDP.Eof(); f->QDP.Next())
        EXPECT_EQ(f->QDP[u"valorEmtexto"].AsString(), EscreverPorExtenso(true, f->QDP[u"valor"].AsFloat()))
            << f->QDP[u"documento"].AsString().toStdString();
    EXPECT_TRUE(f->QDP[u"valorEmtexto"].AsString().contains(QStringLiteral(" rea")))
        << f->QDP[u"valorEmtexto"].AsString().toStdString();

    // A text print in layout 2 keeps its layout; a cancelled one in layout 3 neither prints nor keeps it.
    f->ComboLay->setCurrentIndex(2);
    respostas.ResponderDialogo(impressora(fila.Fila()));
    f->btnImprimir->click();
    EXPECT_TRUE(fila.Recebido().startsWith(SequenciaDuplicata(2)));
    EXPECT_EQ(TextoDeWindows1252(fila.Recebido()).count(QStringLiteral("JOSÉ CONCEIÇÃO & FILHOS LTDA - 60")), 2);
    EXPECT_EQ(layoutGuardado(), 2);
    const QByteArray impresso = fila.Recebido();
    f->ComboLay->setCurrentIndex(3);
    respostas.ResponderDialogo(impressora(QString()));
    f->btnImprimir->click();
    EXPECT_EQ(fila.Recebido(), impresso);
    EXPECT_EQ(layoutGuardado(), 2);
    // A print that fails keeps nothing either, and gives the load field back.
    sql("insert into impressora (impr_nome, impr_porta) values ('QUEBRADA', '/dev/full')");
    respostas.ResponderDialogo(impressora(QStringLiteral("/dev/full")));
    EXPECT_THROW(f->Imprimir(), std::runtime_error);
    EXPECT_EQ(layoutGuardado(), 2);
    EXPECT_TRUE(f->EditCar->isEnabled());
    // The inkjet layout: the report project over the marked rows; the layout is not kept.
    ASSERT_TRUE(f->QDP.Locate(QStringLiteral("documento"), QStringLiteral("5001-1/2")));
    f->DBGridDP->OnDblClick(*f->DBGridDP);
    f->ComboLay->setCurrentIndex(4);
    f->btnImprimir->click();
    EXPECT_EQ(DMImpressao().UltimaExecucao().Projeto, QStringLiteral("Duplicata.RAV"));
    EXPECT_EQ(DMImpressao().UltimaExecucao().Linhas, 1);
    EXPECT_EQ(DMImpressao().UltimaExecucao().Parametro(QStringLiteral("EmpParDes")), QStringLiteral("DISTRIBUIDORA SÃO JOÃO LTDA"));
    EXPECT_EQ(layoutGuardado(), 2);
    // Nothing marked: nothing happens.
    ASSERT_TRUE(f->QDP.Locate(QStringLiteral("documento"), QStringLiteral("5001-1/1")));
    f->DBGridDP->OnDblClick(*f->DBGridDP);
    f->ComboLay->setCurrentIndex(0);
    f->btnImprimir->click();
    EXPECT_FALSE(respostas.Pendentes());
    delete f.data();

    // Reopened, the screen presets the layout last kept.
    QPointer<TFormImprDP> g = abrir<TFormImprDP>();
    EXPECT_EQ(g->ComboLay->currentIndex(), 2);
    g->CheckQData->setChecked(true);
    Achar<QAbstractButton>(g, "btnSelecionar")->click();
    FotografarTela(g, {.Textos = {{"DBGridDP[0,3]", QStringLiteral("1.234,56")}, {"DBGridDP[0,4]", QStringLiteral("JOSÉ CONCEIÇÃO & FILHOS LTDA")}}});
    delete g.data();
}

TEST_F(FormsDuplicataTest, PromissoryNotesStartUnmarkedListInstallmentsWithoutInvoiceAndFilterByTheEntrysOwnLoad)
{
    sql("update conf set conflayduplicata = 3 where confempparcod = 1");
    QPointer<TFormImprPromissoria> f = abrir<TFormImprPromissoria>();
    EXPECT_EQ(f->ComboLay->currentIndex(), 0) << "a stored text layout of the duplicatas is the text note";
    f->CheckQData->setChecked(true);
    const struct {
        int situacao;
        const char* carga;
        const char* codigos;
    } casos[] = {
        {0, "", "21 23 24 25 26"},    // open receivable titles of any collection type, not the settled ones
        {1, "", "11 11 12 14 15 16"}, // installments "A" of receivable entries only: 12 has no invoice
        {1, "800", "16"},    // the entry whose own invoice is on load 800, not the one whose code matches it
    };
    for (const auto& c : casos) {
        f->CBSit->setCurrentIndex(c.situacao);
        f->EditCar->setText(QString::fromLatin1(c.carga));
        f->EditTcCod->clear();
        Achar<QAbstractButton>(f, "btnSelecionar")->click();
        EXPECT_EQ(coluna(f->QDoc, "codigo"), QString::fromLatin1(c.codigos)) << c.situacao << c.carga;
        EXPECT_EQ(coluna(f->QDoc, "chk").count(u'X'), 0);
    }
    // Nothing marked: said, nothing asked.
    respostas.Responder(mrOk);
    f->btnImprimir->click();
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Não existe nada a ser impresso.")});
    EXPECT_FALSE(respostas.Pendentes());
    // Installment 12/1 marked and printed to the desktop file; the inkjet layout names the marked codes.
    f->EditCar->clear();
    Achar<QAbstractButton>(f, "btnSelecionar")->click();
    ASSERT_TRUE(f->QDoc.Locate(QStringLiteral("codigo"), 12));
    f->DBGridDoc->OnDblClick(*f->DBGridDoc);
    respostas.ResponderDialogo(impressora(QString::fromLatin1(kPortaArquivo)));
    f->btnImprimir->click();
    EXPECT_EQ(abridor.abertos.size(), 1);
    EXPECT_EQ(CodigosPromissorias(f->QDoc, QStringLiteral("chk")), QStringLiteral("0,12"));
    // Titles ordered by document: one that is no number goes after the numbered ones instead of failing.
    f->CBSit->setCurrentIndex(0);
    f->ComboBoxOrdem->setCurrentIndex(0);
    Achar<QAbstractButton>(f, "btnSelecionar")->click();
    f->QDoc.First();
    EXPECT_EQ(f->QDoc[u"documento"].AsString(), QStringLiteral("5001"));
    f->QDoc.Last();
    EXPECT_EQ(f->QDoc[u"documento"].AsString(), QStringLiteral("S/N"));
    FotografarTela(f, {.Textos = {{"DBGridDoc[0,4]", QStringLiteral("5001")}}});
    delete f.data();
}

// "Exportar": nothing selected says so; a selection goes to the export dialog under the Desktop's "Notas
// promissorias". The inkjet layout runs the notes' report over the marked codes.
TEST_F(FormsDuplicataTest, PromissoryNotesExportTheSelectionAndPrintTheInkjetLayoutByReport)
{
    QPointer<TFormImprPromissoria> f = abrir<TFormImprPromissoria>();
    respostas.Limpar();
    respostas.AceitarAvisos();
    f->btnExportar->click();
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Não há nada a ser exportado")});

    f->CheckQData->setChecked(true);
    f->CBSit->setCurrentIndex(1);
    Achar<QAbstractButton>(f, "btnSelecionar")->click();
    ASSERT_FALSE(f->QDoc.IsEmpty());
    QString arquivo;
    const TDataSet* exportado = nullptr;
    respostas.ResponderDialogo([&](QWidget& w) {
        arquivo = static_cast<TFormExportaArq&>(w).NomeArquivo;
        exportado = static_cast<TFormExportaArq&>(w).DataSet;
        return int(mrCancel);
    });
    f->btnExportar->click();
    EXPECT_EQ(arquivo, ObterPastaDesktop() + QStringLiteral("\\Notas promissorias"));
    EXPECT_EQ(exportado, &f->QDoc);

    QTemporaryDir pasta;
    qputenv("TAVOREN_HOME", QFile::encodeName(pasta.path()));
    TProgramaExternoDuplo viewer;
    ASSERT_TRUE(f->QDoc.Locate(QStringLiteral("codigo"), 14));
    f->DBGridDoc->OnDblClick(*f->DBGridDoc);
    f->ComboLay->setCurrentIndex(1);
    f->btnImprimir->click();
    const QStringList argumentos = viewer.Argumentos();
    qunsetenv("TAVOREN_HOME");
    EXPECT_TRUE(argumentos.value(3).endsWith(QLatin1String("relatorios/tv_promissoria")))
        << argumentos.join(u' ').toStdString();
    EXPECT_TRUE(argumentos.contains(QStringLiteral("P_CODIGO=") + CodigosPromissorias(f->QDoc, QStringLiteral("chk"))))
        << argumentos.join(u' ').toStdString();
    EXPECT_EQ(CodigosPromissorias(f->QDoc, QStringLiteral("chk")), QStringLiteral("0,14"));
    delete f.data();
}

TEST_F(FormsDuplicataTest, TheSlipListingMarksItsTitlesOnlyOnceTheListingWasMade)
{
    QPointer<TFrmRelBol> f = abrir<TFrmRelBol>();
    f->CheckQualquerData->click();
    EXPECT_EQ(coluna(f->QBolDoc, "doccod"), QStringLiteral("24 25")) << "not printed yet, open, of kind BO";
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Qtde de Boletos: 2"));
    // The load's titles only.
    f->EditCar->setText(QStringLiteral("800"));
    f->Selecionar();
    EXPECT_EQ(coluna(f->QBolDoc, "doccod"), QStringLiteral("25"));
    f->EditCar->clear();
    f->Selecionar();

    // A listing that fails marks nothing.
    DMImpressao().Visualizador = [](const QString&) { throw std::runtime_error("sem visualizador"); };
    EXPECT_THROW(f->Imprimir(), std::runtime_error);
    EXPECT_EQ(impresso(24) + impresso(25), QStringLiteral("-N"));
    EXPECT_TRUE(f->btnImprimir->isEnabled());
    EXPECT_FALSE(f->QBolDoc.Filtered());
    // A listing made marks every listed title at once; "Não Impressos" no longer lists them, "Impressos" does.
    DMImpressao().Visualizador = [](const QString&) {};
    f->btnImprimir->click();
    EXPECT_EQ(DMImpressao().UltimaExecucao().Projeto, QStringLiteral("ListBolDoc.RAV"));
    EXPECT_EQ(DMImpressao().UltimaExecucao().Parametro(QStringLiteral("Qtde")), QStringLiteral("2"));
    EXPECT_EQ(impresso(24) + impresso(25) + impresso(27), QStringLiteral("SS-"));
    f->Selecionar();
    EXPECT_EQ(f->QBolDoc.RecordCount(), 0);
    EXPECT_FALSE(f->btnImprimir->isEnabled());
    f->ComboImpresso->setCurrentIndex(0);
    f->Selecionar();
    EXPECT_EQ(coluna(f->QBolDoc, "doccod"), QStringLiteral("24 25 26"));
    // Every row unmarked: nothing listed, nothing marked.
    f->ComboImpresso->setCurrentIndex(1);
    sql("update doc set docimpresso = null where doccod = 24");
    f->Selecionar();
    f->DBGridBol->OnDblClick(*f->DBGridBol);
    respostas.Responder(mrOk);
    f->btnImprimir->click();
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Nestas condições não há o que ser impresso.")});
    EXPECT_EQ(impresso(24), QStringLiteral("-"));
    delete f.data();
}

TEST_F(FormsDuplicataTest, ExtensionLettersByNumberRangesInThreeCopies)
{
    notasProrrogadas(2);
    QPointer<TFormECartaPr> f = abrir<TFormECartaPr>();
    f->Dinicio->setDate(QDate(2024, 3, 10));
    f->Dfim->setDate(QDate(2024, 3, 10));
    EXPECT_TRUE(f->Selecionar());
    EXPECT_EQ(coluna(f->QNF, "nfnum"), QStringLiteral("13 14 25 6 7"));
    Achar<QRadioButton>(f, "RGImpr_1")->setChecked(true);
    EXPECT_TRUE(f->Edit1->isEnabled());
    const struct {
        const char* faixas;
        const char* notas;   // '' when the selection is refused
        const char* mensagem;
    } casos[] = {
        {"6; 12-20", "13 14 6", nullptr},
        {"?-7", "6", nullptr},
        {"20-?", "25", nullptr},
        {"", "", "Informe o intervalo das notas."},
        {"6-", "", "Sintaxe da fórmula incorreta."},
    };
    for (const auto& c : casos) {
        respostas.Limpar();
        if (c.mensagem)
            respostas.Responder(mrOk);
        f->Edit1->setText(QString::fromLatin1(c.faixas));
        EXPECT_EQ(f->Selecionar(), c.mensagem == nullptr) << c.faixas;
        EXPECT_EQ(f->QNF.Active() ? coluna(f->QNF, "nfnum") : QString(), QString::fromLatin1(c.notas)) << c.faixas;
        EXPECT_EQ(respostas.TextosMensagens(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
    }
    // The end before the start: refused.
    respostas.Limpar();
    respostas.Responder(mrOk);
    f->Dfim->setDate(QDate(2024, 3, 9));
    EXPECT_FALSE(f->Selecionar());
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("A data final não pode ser anterior a data inicial.")});
    f->Dfim->setDate(QDate(2024, 3, 10));

    // Three copies of the letters of "6; 12-20": each copy its own run with its set-up, three letters a copy;
    // invoice 14 without extended installments still gets its letter.
    f->Edit1->setText(QStringLiteral("6; 12-20"));
    ASSERT_TRUE(f->Selecionar()); // Enter in the ranges
    respostas.Limpar();
    respostas.ResponderDialogo([this](QWidget& janela) {
        auto& d = dynamic_cast<TFormImpressoras&>(janela);
        d.ComboImpressoras->setCurrentIndex(d.Portas.indexOf(fila.Fila()));
        d.SpinEdit1->setValue(3);
        d.bbOk->click();
        return d.ModalResult();
    });
    f->btnImprimir->click();
    const QByteArray recebido = fila.Recebido();
    EXPECT_EQ(recebido.count(SequenciaCarta()), 3);
    EXPECT_EQ(recebido.count("Carta de prorrogacao de vencimento"), 9);
    EXPECT_EQ(recebido.count('\f'), 9);
    EXPECT_EQ(recebido.count("\r\n13       1      01/03/2024  02/03/2024  10/03/2024  10/04/2024  20/04/2024      80,00"), 3);
    EXPECT_EQ(recebido.count("\r\n14 "), 0) << "no installment line for invoice 14";
    // A cancelled printer choice prints nothing.
    respostas.ResponderDialogo(impressora(QString()));
    f->btnImprimir->click();
    EXPECT_EQ(fila.Recebido(), recebido);
    // "<Arquivo>": the letters go into a file on the desktop, opened in the editor, not to a port.
    respostas.ResponderDialogo(impressora(QString::fromLatin1(kPortaArquivo)));
    f->btnImprimir->click();
    EXPECT_EQ(fila.Recebido(), recebido);
    EXPECT_EQ(abridor.abertos, QStringList{ObterPastaDesktop() + QStringLiteral("/CartaProrrogacao.txt")});
    QFile carta(ObterPastaDesktop() + QStringLiteral("/CartaProrrogacao.txt"));
    ASSERT_TRUE(carta.open(QIODevice::ReadOnly));
    const QByteArray arquivo = carta.readAll();
    EXPECT_TRUE(arquivo.startsWith(SequenciaCarta()));
    EXPECT_EQ(arquivo.count("Carta de prorrogacao de vencimento"), 3);
    delete f.data();
}

} // namespace
} // namespace tavoren::test
