// The party-role registers (companies, promoters, supervisors, checkers) driven by their component names: a company
// and its own sequences in one transaction, an existing party taken into a role, the checker's list and print.

#include "RegistrosTest.h"
#include "framework/data/EventosTexto.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/ControlesDados.h"
#include "registers/companies/UnFormEmp.h"
#include "registers/staff/UnFormConferente.h"
#include "registers/staff/UnFormProm.h"
#include "registers/staff/UnFormSup.h"
#include "reports/UnDMImpressao.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace tavoren::test {
namespace {

// Drives the role screens by clicking and typing into named controls, then reads the tables with
// SQL to see what was really stored. SetUp leaves the party sequence at 100, so the first party a
// test saves takes 101, or 101 with check digits where the setting asks for them. Answers to
// message boxes are queued in respostas before the step that raises them, and Ultima() afterwards
// gives the text that was shown. A role row (emp, prom, supervisor, conferente) carries the code
// of its row in par, so the checks look at both sides of that pair.
class PapeisParceiroTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // The upsert makes the description certain even if code 1 is already there. setval marks
        // 100 as used, so the next nextval gives 101; the codes written into the tests below rest
        // on this.
        sql("insert into regtrib (regtribcod, regtribdes) values (1, 'SIMPLES NACIONAL') "
            "on conflict (regtribcod) do update set regtribdes = excluded.regtribdes;"
            "insert into cr (crcod, crdes) values (1, 'CATEGORIA A'), (2, 'CATEGORIA B');"
            "select setval('seq_par', 100)");
    }
    // Returns the company's sequences that exist, sorted by name and joined with semicolons: for
    // 101, "seq_cpr101;seq_pc101;seq_pv101". An empty text means none exists.
    QString sequenciasEmpresa(int codigo)
    {
        return linhas(QStringLiteral("select relname from pg_class where relkind = 'S' and relname in "
                                     "('seq_pc%1', 'seq_cpr%1', 'seq_pv%1') order by relname")
                          .arg(codigo));
    }
    // Fills a new company but does not save it, so a test can check the screen first or make the
    // save fail. The CNPJ must carry right check digits: for 112223330001 the weighted sums are
    // 102 and 120, whose remainders 3 and 10 give 8 and 1.
    static void novaEmpresa(TFormEmp* f)
    {
        clicar(f, "tbNovo");
        digitar(f, "DBEditParCNPJCPF", QStringLiteral("11222333000181"));
        digitar(f, "DBEditParIE", QStringLiteral("ISENTO"));
        digitar(f, "DBEditParDes", QStringLiteral("Distribuidora Sul Ltda"));
        digitar(f, "DBEditParFan", QStringLiteral("Sul"));
        digitar(f, "DBEditParMunCod", QStringLiteral("4314902"));
        digitar(f, "DBEditParPais", QStringLiteral("1058"));
        digitar(f, "DBEditMatriz", QStringLiteral("1"));
        // DBEditRegTrib is typed with the third page in front, as a control on a hidden page
        // cannot take the focus. The first page is then brought back for the last field.
        f->PageControl1->setCurrentIndex(2);
        digitar(f, "DBEditRegTrib", QStringLiteral("1"));
        f->PageControl1->setCurrentIndex(0);
        digitar(f, "DBEditParFan", QStringLiteral("Sul"));
    }
};

TEST_F(PapeisParceiroTest, ANewCompanyWithCheckDigitsGetsItsCodeAndItsSequences)
{
    // Only this test turns the setting on; the others expect the plain sequence value as the code.
    sql("update conf set conf_usa_dv_kuo_par = 'S' where confempparcod = 1");
    auto* f = abrir<TFormEmp>("formemp");
    EXPECT_TRUE(f->windowTitle().startsWith("Manutenção de Empresas"));
    novaEmpresa(f);
    // A new company starts as "F" with head office 1, and the head office group shows only while
    // that status holds.
    EXPECT_EQ(f->QueryPapel[u"empsta"].AsString(), "F");
    EXPECT_TRUE(f->gbMatriz->isVisibleTo(f));
    EXPECT_EQ(texto(f, "EditMatrizDes"), "EMPRESA PADRÃO");
    clicar(f, "tbGravar");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    // The expected code is worked out from 101, the first value after SetUp's 100, so the check
    // follows the digit routine instead of a fixed number.
    const int codigo = AcrescentarDigitosModulo11(101);
    EXPECT_EQ(f->Codigo(), codigo);
    EXPECT_EQ(linhas(QStringLiteral("select parcnpjcpf, pardes, parfan, parsit from par where parcod = %1").arg(codigo)),
              "11222333000181,DISTRIBUIDORA SUL LTDA,SUL,A");
    EXPECT_EQ(linhas(QStringLiteral("select empsta, empmatrizempparcod, empregtribcod from emp where empparcod = %1")
                         .arg(codigo)),
              "F,1,1");
    EXPECT_EQ(sequenciasEmpresa(codigo),
              QStringLiteral("seq_cpr%1;seq_pc%1;seq_pv%1").arg(codigo));
    // A first value of 1 shows that the sequence is new and that the save itself drew nothing from
    // it.
    EXPECT_EQ(valor(QStringLiteral("select nextval('seq_pv%1')").arg(codigo)), "1");
    // The code is padded with zeros to eight digits, so 101 would read 00000101.
    EXPECT_EQ(Achar<QLabel>(f, "PanelCodigo")->text(), QStringLiteral(" Código => %1").arg(codigo, 8, 10, QLatin1Char('0')));
    // The picture of docs/companies.png (TAVOREN_CAPTURA).
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBEditMatriz", "1"}, {"DBEditParCNPJCPF", "11.222.333/0001-81"}, {"Label_DBEdit10", "E-mail"}}});

    // The head office's list never holds the company itself.
    EXPECT_FALSE(Lookups::EmpresaMatriz.Existe(codigo, &f->QueryPapel));
    // Company 1 is still found, so the refusal just above comes from leaving out the record being
    // edited and not from an empty list.
    EXPECT_TRUE(Lookups::EmpresaMatriz.Existe(1, &f->QueryPapel));

    // Altered into a head office: its head office goes, and no sequence is made again.
    const QString todas = valor("select count(*) from pg_class where relkind = 'S'");
    clicar(f, "tbAlterar");
    EXPECT_TRUE(f->QueryPar[u"parcnpjcpf"].ReadOnly()); // a stored valid CNPJ cannot change
    // The first option stores "M". The group hides at once, before the save.
    Achar<TDBRadioGroup>(f, "DBRgStatus")->Escolher(0);
    EXPECT_FALSE(f->gbMatriz->isVisibleTo(f));
    clicar(f, "tbGravar");
    // coalesce makes an emptied head office read as 0, as a null would not show clearly in the
    // joined text.
    EXPECT_EQ(linhas(QStringLiteral("select empsta, coalesce(empmatrizempparcod, 0) from emp where empparcod = %1")
                         .arg(codigo)),
              "M,0");
    // Every sequence in the database is counted, so one made under an unexpected name would be
    // noticed too.
    EXPECT_EQ(valor("select count(*) from pg_class where relkind = 'S'"), todas);
}

// The trigger is deferred, so the insert into emp succeeds and the exception comes only at the
// commit. PostgreSQL creates sequences inside the transaction, so the rollback must remove them
// together with the par and emp rows.
TEST_F(PapeisParceiroTest, ASaveFailingAfterTheSequencesLeavesNothing)
{
    // The company row is refused at the commit: after its sequences were made.
    sql("create function f_falha_emp() returns trigger language plpgsql as $$ "
        "begin raise exception 'empresa recusada'; end $$;"
        "create constraint trigger emp_falha after insert on emp deferrable initially deferred "
        "for each row execute function f_falha_emp()");
    auto* f = abrir<TFormEmp>("formemp");
    novaEmpresa(f);
    respostas.Responder(mrOk);
    clicar(f, "tbGravar");
    EXPECT_TRUE(respostas.Ultima().mensagem.contains("empresa recusada")) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(valor("select count(*) from par where parcod > 100"), "0");
    // The one row left is company 1, which was there before the test.
    EXPECT_EQ(valor("select count(*) from emp"), "1");
    EXPECT_EQ(sequenciasEmpresa(101), "");
    // The entries stay on the screen, to be saved again under the code already taken.
    EXPECT_EQ(f->QueryPar.State(), TDataSetState::dsEdit);
    sql("drop trigger emp_falha on emp");
    clicar(f, "tbGravar");
    // nextval is not undone by a rollback, so a save that drew a new code would give 102. Getting
    // 101 shows that the second save kept the code from the first.
    EXPECT_EQ(linhas("select empparcod, empsta from emp where empparcod > 1"), "101,F");
    EXPECT_EQ(sequenciasEmpresa(101), "seq_cpr101;seq_pc101;seq_pv101");
}

TEST_F(PapeisParceiroTest, ARolesDocumentOfAnExistingPartyBringsThatPartyUp)
{
    sql("insert into par (parcod, pardes, parfan, parcnpjcpf, parmuncod, parpaiscod) values "
        "(300, 'JOANA PROMOTORA', 'JOANA', '52998224725', 4314902, 1058);"
        "insert into cli (cliparcod) values (300)");
    auto* f = abrir<TFormProm>("formprom");
    clicar(f, "tbNovo");
    // The question comes up while the fields are being typed, before any save, so its answer has
    // to be waiting already.
    respostas.Responder(mrYes);
    digitar(f, "DBEditParCNPJCPF", QStringLiteral("52998224725"));
    digitar(f, "DBEditParDes", QStringLiteral("JOANA PROMOTORA"));
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith("JOANA PROMOTORA (529.982.247-25) já está cadastrado"));
    // The party is now the stored one while the role row is still being inserted: saving must
    // update par 300 and add only a prom row. That the party is also a client does not stand in
    // the way.
    EXPECT_EQ(f->QueryPar[u"parcod"].AsInteger(), 300);
    EXPECT_EQ(f->QueryPapel.State(), TDataSetState::dsInsert);
    digitar(f, "DBEditCR", QStringLiteral("1"));
    digitar(f, "DBEditParDes", QStringLiteral("Joana Promotora"));
    EXPECT_EQ(texto(f, "EditCRDes"), "CATEGORIA A");
    clicar(f, "tbGravar");
    EXPECT_EQ(linhas("select promparcod, promcrcod from prom"), "300,1");
    // A count of 4 would mean that the save had made a second party for the same document.
    EXPECT_EQ(valor("select count(*) from par"), "3");

    // Already a promoter: that promoter is brought up instead of a second one.
    respostas.Responder(mrOk);
    clicar(f, "tbNovo");
    digitar(f, "DBEditParCNPJCPF", QStringLiteral("52998224725"));
    digitar(f, "DBEditParDes", QStringLiteral("OUTRA"));
    EXPECT_EQ(respostas.Ultima().mensagem, "Registro já Cadastrado!");
    EXPECT_EQ(f->Codigo(), 300);
    // Browse state shows that the insert begun by tbNovo was dropped, so "OUTRA" is not waiting to
    // be saved over the stored name.
    EXPECT_EQ(f->QueryPar.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(valor("select count(*) from prom"), "1");
}

TEST_F(PapeisParceiroTest, ASupervisorIsSavedUnderBothNamesOfItsCode)
{
    auto* f = abrir<TFormSup>();
    EXPECT_EQ(Achar<QLabel>(f, "PanelTitulo")->text(), "SUPERVISOR");
    clicar(f, "tbNovo");
    digitar(f, "DBEditParCNPJCPF", QStringLiteral("52998224725"));
    digitar(f, "DBEditParDes", QStringLiteral("Carlos Supervisor"));
    digitar(f, "DBEditParMunCod", QStringLiteral("4314902"));
    respostas.Responder(mrOk);
    digitar(f, "DBEditCR", QStringLiteral("2"));
    clicar(f, "tbGravar");
    // The RG is the one field still missing; the save stops there and leaves supervisor empty.
    EXPECT_EQ(respostas.Ultima().mensagem, "É obrigatório o preenchimento do campo \"RG\"");
    EXPECT_EQ(valor("select count(*) from supervisor"), "0");
    digitar(f, "DBEditParRG", QStringLiteral("1234567"));
    // Typed only to be replaced: the save stores the full name in parfan, not "Carlinhos".
    digitar(f, "DBEditParFan", QStringLiteral("Carlinhos"));
    clicar(f, "tbGravar");
    // The table holds the party code in two columns, and both must receive the same value.
    EXPECT_EQ(linhas("select supparcod, sup_parcod, supcrcod from supervisor"), "101,101,2");
    // The trade name follows the name on every role screen.
    EXPECT_EQ(linhas("select pardes, parfan, parrg from par where parcod = 101"), "CARLOS SUPERVISOR,CARLOS SUPERVISOR,1234567");
    EXPECT_EQ(texto(f, "EditCRDes"), "CATEGORIA B");
    EXPECT_EQ(texto(f, "EditMunDes"), "Porto Alegre");
    // The picture of docs/supervisors.png (TAVOREN_CAPTURA).
    FotografarTela(f, {.Textos = {{"DBEditCR", "2"}, {"DBEditParCNPJCPF", "529.982.247-25"}, {"Label_DBEdit10", "E-mail"}}});
}

TEST_F(PapeisParceiroTest, ACheckerInactiveIsListedByItsCategoryAndPrinted)
{
    QString pdf;
    // Takes the place of the viewer, so printing hands over the path of the PDF instead of opening
    // it. The lambda refers to the local pdf and must be removed before that variable ends.
    DMImpressao().Visualizador = [&pdf](const QString& arquivo) { pdf = arquivo; };
    auto* f = abrir<TFormConferente>("formconferente");
    clicar(f, "tbNovo");
    digitar(f, "DBEditParCNPJCPF", QStringLiteral("52998224725"));
    digitar(f, "DBEditParDes", QStringLiteral("Pedro Conferente"));
    digitar(f, "DBEditParMunCod", QStringLiteral("4314902"));
    digitar(f, "DBEditPais", QStringLiteral("1058"));
    digitar(f, "DBEditCR", QStringLiteral("1"));
    digitar(f, "DBEditParDes", QStringLiteral("Pedro Conferente"));
    // The second option stores parsit "I" on the party, not on the checker's row.
    Achar<QRadioButton>(f, "RGSituacao_1")->click();
    clicar(f, "tbGravar");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    EXPECT_EQ(linhas("select conferenteparcod, conferentecrcod, parsit, parfan from conferente join par on "
                     "parcod = conferenteparcod"),
              "101,1,I,PEDRO CONFERENTE");
    // Opening code 0 first puts the radio group back to its first option. The 1 read after opening
    // 101 then comes from the stored "I" and not from the click made earlier.
    f->Abrir(0);
    EXPECT_EQ(f->RGSituacao->property("ItemIndex").toInt(), 0);
    f->Abrir(101);
    EXPECT_EQ(f->RGSituacao->property("ItemIndex").toInt(), 1);

    // The list by category: the category is bound, never written into the statement.
    respostas.Responder(mrOk);
    clicar(f, "bbImprimir");
    EXPECT_EQ(respostas.Ultima().mensagem, "Nao há o que ser Impresso");
    // The checker has category 1, so asking for category 2 must give an empty list.
    Redigitar(f->EditFiltroCR, QStringLiteral("2"));
    clicar(f, "bbSelecionar");
    EXPECT_EQ(f->PanelTotal->text(), "Qtde Total: 0");
    Redigitar(f->EditFiltroCR, QStringLiteral("1"));
    Achar<QRadioButton>(f, "RGFiltroSituacao_2")->click();
    clicar(f, "bbSelecionar");
    EXPECT_EQ(f->PanelTotal->text(), "Qtde Total: 1");
    EXPECT_EQ(f->QueryRelacao[u"pardes"].AsString(), "PEDRO CONFERENTE");
    clicar(f, "bbImprimir");
    // This refers to the record of the last print, so it is read before anything else is printed.
    const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
    EXPECT_EQ(e.Projeto, "RelMotSintetico.RAV");
    EXPECT_TRUE(e.ArquivoProjeto.endsWith("RAV/RelMotSintetico.RAV"));
    EXPECT_EQ(e.Parametro("Qtde"), "1");
    EXPECT_EQ(e.Parametro("EmpDes"), "EMPRESA PADRÃO");
    EXPECT_EQ(e.Linhas, 1);
    // The viewer must get the very file the print recorded. The test stops here otherwise, since
    // the steps below open and delete that path.
    ASSERT_EQ(pdf, e.Pdf);
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.read(5).startsWith("%PDF"));
    // Closed before it is removed, because Windows does not delete a file that is still open.
    arquivo.close();
    QFile::remove(pdf);
    DMImpressao().Visualizador = nullptr;

    // Deleting the checker leaves its party; a party is never deleted through the register.
    respostas.Responder(mrYes);
    clicar(f, "tbExcluir");
    EXPECT_EQ(respostas.Ultima().mensagem, "tem certeza que deseja excluir o Conferente\r\n\"PEDRO CONFERENTE\"?");
    EXPECT_EQ(valor("select count(*) from conferente"), "0");
    EXPECT_EQ(valor("select count(*) from par where parcod = 101"), "1");
    f->QueryPar.Open(101);
    try {
        f->QueryPar.Delete();
        // Reached only when Delete() throws nothing; without it a deletion that went through would
        // pass unseen by the catch.
        ADD_FAILURE() << "a party was deleted";
    } catch (const std::exception& ex) {
        EXPECT_STREQ(ex.what(), "Exclusão Rejeitada. Não é possível excluir um parceiro!");
    }
    EXPECT_EQ(valor("select count(*) from par where parcod = 101"), "1");
}

} // namespace
} // namespace tavoren::test
