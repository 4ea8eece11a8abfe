// The fiscal operation register, driven by its component names: an operation saved with its company's layout and
// observation, the save's refusals, what invoiced notes keep, the nature's question and the deletion.

#include "framework/crud/EventosPermissao.h"
#include "framework/widgets/ControlesDados.h"
#include "invoicing/operations/UnFormOpNF.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>

namespace tavoren::test {
namespace {

class FormOpNFTest : public CadastroTest {
public:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        DefinirMenuAtual(QStringLiteral("formopnf"));
        Sessao().Configuracao.NivelMaximoCentroCusto = 1;
        // The CFOPs are the new installation's national table.
        sql("insert into lay (laycod, laydes) values (65, 'NFC-E') on conflict do nothing;"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 65, 0, '2') on conflict do nothing");
        respostas.AceitarAvisos();
    }
    void TearDown() override
    {
        delete f.data();
        CadastroTest::TearDown();
    }
    TFormOpNF* abrir()
    {
        f = new TFormOpNF;
        MostrarAtiva(f);
        return f;
    }
    template <class W = QLineEdit> W* c(const char* nome) { return f->findChild<W*>(QString::fromLatin1(nome)); }
    void digitar(const char* nome, const QString& texto) { Redigitar(c(nome), texto); }
    // A new purchase operation, typed up to its layout.
    void nova(int codigo)
    {
        f->tbNovo->click();
        digitar("DBEditCod", QString::number(codigo));
        digitar("DBEditDes", QStringLiteral("COMPRA PARA REVENDA"));
        c<TDBRadioGroup>("DBRGStatus")->Escolher(2);
        digitar("DBEditTipo", QStringLiteral("CO"));
        digitar("DBEditConta", QStringLiteral("24"));
        digitar("DBEditCentroCusto", QStringLiteral("10"));
        digitar("EditLayout", QStringLiteral("55"));
        c("DBEditDes")->setFocus();
    }
    QString mensagemGravar()
    {
        const qsizetype antes = respostas.TextosMensagens().size();
        f->tbGravar->click();
        const QStringList vistas = respostas.TextosMensagens().mid(antes);
        return vistas.isEmpty() ? QString() : vistas.last();
    }

    ScriptedAnswers respostas;
    QPointer<TFormOpNF> f;
};

TEST_F(FormOpNFTest, ANewOperationIsSavedWithItsCompanysLayoutAndObservation)
{
    abrir();
    nova(20);
    EXPECT_EQ(c("EditTipoDes")->text(), QStringLiteral("COMPRA"));
    EXPECT_EQ(c("EditContaDes")->text(), QStringLiteral("COMPRA DE MERCADORIAS"));
    EXPECT_EQ(c("EditLayoutDes")->text(), QStringLiteral("NF-E"));
    // An entry by default, of species NF, issued by the supplier; the apportionment is for service and freight types.
    EXPECT_EQ(c<TDBRadioGroup>("DBRGNatureza")->ItemIndex(), 0);
    EXPECT_FALSE(c<TDBRadioGroup>("DBRGRateio")->isEnabled());
    EXPECT_EQ(c("DBEditEsp")->text(), QStringLiteral("NF"));
    c<QCheckBox>("DBCheckCpr")->click();
    c<QCheckBox>("DBCheckCv")->click();
    c<QCheckBox>("CheckVendeCPF")->click();
    c<QPlainTextEdit>("MemoObs")->setPlainText(QStringLiteral("ENTRADAS DE REVENDA"));
    EXPECT_EQ(mensagemGravar(), QString());
    ASSERT_EQ(f->QueryCadastro.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(linhas("select opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnf_conta_id, "
                     "opnf_cc_id, opnfcpr, opnfcv, opnfcfop, opnfgt, opnftipoemissaonf, opnfobs from opnf where opnfcod = 20"),
              "20,COMPRA PARA REVENDA,E,CO,GC,A,NF,24,10,S,S,N,N,T,ENTRADAS DE REVENDA");
    EXPECT_EQ(linhas("select eolempparcod, eollaycod, eol_vende_cpf from eol where eolopnfcod = 20"), "1,55,S");
    // "Não movimenta estoque" left unchecked is saved as such: the outgoing screens move the stock of 'N' only.
    EXPECT_EQ(linhas("select opnf_nao_mov_est from opnf where opnfcod = 20"), "N");

    // Altered: another layout of the company, without a note of it invoiced.
    f->tbAlterar->click();
    digitar("EditLayout", QStringLiteral("65"));
    c<QCheckBox>("CheckVendeCPF")->click();
    EXPECT_EQ(mensagemGravar(), QString());
    EXPECT_EQ(linhas("select eolempparcod, eollaycod, eol_vende_cpf from eol where eolopnfcod = 20"), "1,65,N");
}

// The save's refusals in their order, each on a new operation typed in full but for what the case changes; the
// record stays in insertion with nothing written.
TEST_F(FormOpNFTest, TheSaveRefusesWhatTheOperationLacks)
{
    abrir();
    const struct {
        const char* caso;
        std::function<void(FormOpNFTest&)> mudar;
        const char* mensagem;
        const char* pagina; // the page brought forward
    } casos[] = {
        {"código 0", [](FormOpNFTest& t) { t.digitar("DBEditCod", QStringLiteral("0")); },
         "É necessário preencher o Número da Operação com um valor maior que zero.", "TabSheetCadastro"},
        {"código da venda", [](FormOpNFTest& t) { t.digitar("DBEditCod", QStringLiteral("10")); },
         "Código de Operação da Nota Fiscal já cadastrado.", "TabSheetCadastro"},
        {"sem conta", [](FormOpNFTest& t) { t.f->QueryCadastro[u"opnf_conta_id"].Clear(); },
         "É obrigatório o preenchimento do campo \"Conta\"", "TabSheetCadastro"},
        {"sem layout", [](FormOpNFTest& t) { t.c("EditLayout")->clear(); },
         "É obrigatório o preenchimento do campo \"Layout\"", "TabSheetCadastro"},
        {"CFOPs sem nenhum", [](FormOpNFTest& t) { t.c<QCheckBox>("DBCheckCFOP")->click(); },
         "A operaçao está marcada para utilizar CFOP's específicos, mas nenhum foi informado", "TabSheetTributacao"},
        {"CFOP só do não contribuinte",
         [](FormOpNFTest& t) {
             t.c<QCheckBox>("DBCheckCFOP")->click();
             t.f->QueryCadastro[u"opnfcfopcodincontricms"].SetAsInteger(2102);
         },
         "Informe os C.F.O.P.s da Operação da Nota Fiscal.", "TabSheetTributacao"},
        {"grupos sem nenhum", [](FormOpNFTest& t) { t.c<QCheckBox>("DBCheckGT")->click(); },
         "A operaçao está marcada para utilizar Grupos de tributaçao específicos, mas nenhum foi informado",
         "TabSheetTributacao"},
        {"grupo só estadual",
         [](FormOpNFTest& t) {
             t.c<QCheckBox>("DBCheckGT")->click();
             t.digitar("DBEditGTE", QStringLiteral("30"));
             t.c("DBEditGTI")->setFocus();
         },
         "Informe os Grupos de Tributações da Operação da Nota Fiscal.", "TabSheetTributacao"},
        {"serviço sem rateio", [](FormOpNFTest& t) { t.digitar("DBEditTipo", QStringLiteral("SE")); },
         "Informe o tipo de rateio.", "TabSheetCadastro"},
        {"frete sem rateio", [](FormOpNFTest& t) { t.digitar("DBEditTipo", QStringLiteral("CF")); },
         "Informe o tipo de rateio.", "TabSheetCadastro"},
    };
    for (const auto& caso : casos) {
        nova(21);
        caso.mudar(*this);
        // Saved from another page: the refusal brings its field's page forward.
        c<QTabWidget>("PageControl1")->setCurrentIndex(2);
        EXPECT_EQ(mensagemGravar(), QString::fromUtf8(caso.mensagem)) << caso.caso;
        EXPECT_EQ(f->QueryCadastro.State(), TDataSetState::dsInsert) << caso.caso;
        EXPECT_TRUE(c<QWidget>(caso.pagina)->isVisible()) << caso.caso;
        f->QueryCadastro.Cancel();
    }
    EXPECT_EQ(valor("select count(*) from opnf where opnfcod = 21"), "0");
    EXPECT_EQ(valor("select count(*) from eol where eolopnfcod = 21"), "0");

    // A transport document may leave it empty; state and interstate CFOPs of the nature are enough.
    nova(21);
    digitar("DBEditTipo", QStringLiteral("CT"));
    c("DBEditEsp")->setFocus();
    EXPECT_TRUE(c<TDBRadioGroup>("DBRGRateio")->isEnabled());
    c<QCheckBox>("DBCheckCFOP")->click();
    digitar("DBEditCFOPE", QStringLiteral("1102"));
    digitar("DBEditCFOPI", QStringLiteral("2101"));
    c("DBEditCFOPNC")->setFocus();
    // Each edit shows its own code's text (1102 and 2102 share theirs, 2101 does not).
    EXPECT_EQ(c("EditCFOPEDes")->text(), QStringLiteral("Compra para comercialização"));
    EXPECT_EQ(c("EditCFOPIDes")->text(), QStringLiteral("Compra para industrialização ou produção rural"));
    EXPECT_EQ(mensagemGravar(), QString());
    EXPECT_EQ(linhas("select opnftopnfcod, coalesce(opnftrat, ''), opnfcfopcode, opnfcfopcodi from opnf where opnfcod = 21"),
              "CT,,1102,2101");
}

// Invoiced notes keep the operation's status and layout; cancelled ones do not. The type and the nature clear what
// depends on them; the deletion is refused while a note names the operation and takes the company's layout row
// with it.
TEST_F(FormOpNFTest, WhatNotesKeepAndWhatTheTypeAndNatureClear)
{
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnf_conta_id, opnftrat,"
        " opnfcfop, opnfcfopcode, opnfcfopcodi) values (30, 'FRETE', 'E', 'A', 'CF', 'G', 'NF', 24, 'P', 'S', 1102, 2102);"
        "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 30, 55), (80, 30, 55);"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta) values (900, 1, 1, 7, '1', 30, 'FT')");
    abrir();
    f->QueryCadastro.Close();
    f->QueryCadastro.Open(30);
    EXPECT_EQ(c("EditLayout")->text(), QStringLiteral("55"));
    EXPECT_TRUE(c<TDBRadioGroup>("DBRGRateio")->isEnabled());

    f->tbAlterar->click();
    c<TDBRadioGroup>("DBRGStatus")->Escolher(2);
    EXPECT_EQ(mensagemGravar(), QStringLiteral("Essa operação já possui notas faturadas. O Status não pode ser alterado."));
    EXPECT_EQ(c<TDBRadioGroup>("DBRGStatus")->ItemIndex(), 0);
    digitar("EditLayout", QStringLiteral("65"));
    EXPECT_EQ(mensagemGravar(), QStringLiteral("Essa operação já possui notas faturadas. O Layout não pode ser alterado."));
    EXPECT_EQ(c("EditLayout")->text(), QStringLiteral("55"));

    // Another nature while the operation imposes its CFOPs: "no" keeps both, "yes" clears the CFOPs.
    respostas.Responder(mrNo);
    c<TDBRadioGroup>("DBRGNatureza")->Escolher(1);
    EXPECT_EQ(f->QueryCadastro[u"opnfnat"].AsString(), QStringLiteral("E"));
    EXPECT_EQ(f->QueryCadastro[u"opnfcfopcode"].AsInteger(), 1102);
    respostas.Responder(mrYes);
    c<TDBRadioGroup>("DBRGNatureza")->Escolher(1);
    EXPECT_EQ(respostas.Ultima().tipo, tmConfirmacao);
    EXPECT_EQ(f->QueryCadastro[u"opnfnat"].AsString(), QStringLiteral("S"));
    EXPECT_TRUE(f->QueryCadastro[u"opnfcfopcode"].IsNull());
    EXPECT_TRUE(c("EditCFOPEDes")->text().isEmpty());
    // Without CFOPs of its own the nature changes without a question and the codes stay.
    c<QCheckBox>("DBCheckCFOP")->click();
    f->QueryCadastro[u"opnfcfopcodi"].SetAsInteger(5102);
    const qsizetype perguntas = respostas.TextosMensagens().size();
    c<TDBRadioGroup>("DBRGNatureza")->Escolher(0);
    EXPECT_EQ(respostas.TextosMensagens().size(), perguntas);
    EXPECT_EQ(f->QueryCadastro[u"opnfcfopcodi"].AsInteger(), 5102);
    // A sale type takes the apportionment away.
    digitar("DBEditTipo", QStringLiteral("VE"));
    c("DBEditEsp")->setFocus();
    EXPECT_FALSE(c<TDBRadioGroup>("DBRGRateio")->isEnabled());
    EXPECT_EQ(f->QueryCadastro[u"opnftrat"].AsString(), QString());
    f->QueryCadastro.Cancel();
    EXPECT_EQ(c("EditLayout")->text(), QStringLiteral("55"));

    // The deletion: refused while the note names it, whatever its status but cancelled for the status.
    respostas.Responder(mrYes);
    f->tbExcluir->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Exclusão Rejeitada. Operação da Nota está sendo utilizada em Notas Fiscais!"));
    EXPECT_EQ(valor("select count(*) from opnf where opnfcod = 30"), "1");
    sql("update nf set nfsta = 'EX' where nfcod = 900");
    f->tbAlterar->click();
    c<TDBRadioGroup>("DBRGStatus")->Escolher(2);
    EXPECT_EQ(mensagemGravar(), QString());
    EXPECT_EQ(valor("select opnfsta from opnf where opnfcod = 30"), "GC");
    sql("delete from nf where nfcod = 900");
    respostas.Responder(mrYes);
    f->tbExcluir->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("tem certeza que deseja excluir a Operação")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(valor("select count(*) from opnf where opnfcod = 30"), "0");
    EXPECT_EQ(linhas("select eolempparcod from eol where eolopnfcod = 30"), "80");
}

// A save the database refuses (a species longer than the column) leaves the screen as it was typed and the
// database as it was: the clerk mends the value and the same "Gravar" saves, once.
TEST_F(FormOpNFTest, AfterASaveTheDatabaseRefusedTheScreenSavesAgainAndNothingOfTheRefusalIsLeft)
{
    sql("alter table opnf add constraint opnf_teste_esp check (opnfesp <> 'XX')");
    abrir();
    nova(45);
    digitar("DBEditEsp", QStringLiteral("XX"));
    const QString recusa = mensagemGravar();
    EXPECT_FALSE(recusa.isEmpty());
    EXPECT_TRUE(f->QueryCadastro.IsEditing()) << "the typed record stays for the clerk to mend";
    EXPECT_EQ(linhas("select count(*) from opnf where opnfcod = 45"), "0");
    EXPECT_EQ(linhas("select count(*) from eol where eolopnfcod = 45"), "0") << "the layout row of the refused save";
    digitar("DBEditEsp", QStringLiteral("NF"));
    EXPECT_EQ(mensagemGravar(), QString()) << recusa.toStdString();
    EXPECT_EQ(f->QueryCadastro.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(linhas("select opnfesp, (select eollaycod from eol where eolopnfcod = 45) from opnf where opnfcod = 45"),
              "NF,55");
}

} // namespace
} // namespace tavoren::test
