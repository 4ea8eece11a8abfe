// The document bordereau: the free titles listed under the filters (the value filter's digits in a row), marks that
// skip titles without an account, the save with its bordereau and titles, deletion releasing them, the print; and
// one title put on two bordereaux by two workstations at once.
#include "finance/collection/UnBorDoc.h"
#include "finance/services/UnBorderoDocumentos.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/Database.h"
#include "framework/widgets/DBGrid.h"
#include "reports/UnDMImpressao.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Representative 70 and driver 71; client 50's open receivables of company 1 (11 without an account), one of
// company 2, a settled one and one already on bordereau 9.
const char* const kTitulos =
    "insert into par (parcod, pardes) values (50, 'MERCADO BOM'), (70, 'VENDEDOR UM'), (71, 'MOTORISTA DOIS'),"
    "  (72, 'CLIENTE SEM PAPEL');"
    "insert into rca (rcaparcod) values (70);"
    "insert into mot (motparcod) values (71);"
    "insert into conta (conta_id, conta_descricao, conta_tipo) values (900, 'VENDAS', 'R');"
    "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc, docdlan, doc_conta_id, "
    "  docdevparcod, doc_notafiscal, docbordcod, docdbai) values"
    " (1, 1, 'CRC', 'LA', 100, '000001', 13, current_date + 1, now(), 900, 50, '501', 0, null),"
    " (1, 2, 'CRC', 'LA', 210.5, '000002', 13, current_date + 2, now(), 900, 50, '502', 0, null),"
    " (1, 3, 'CRO', 'AC', 5.1, '000003', 12, current_date + 3, now(), 900, 50, '503', 0, null),"
    " (1, 4, 'CRC', 'DR', 10, '000004', 12, current_date + 4, now(), 900, 50, '504', 0, null),"
    " (1, 11, 'CRC', 'LA', 33, '000011', 13, current_date + 5, now(), null, 50, '511', 0, null),"
    " (2, 5, 'CRC', 'LA', 100, '000005', 13, current_date + 1, now(), 900, 50, '505', 0, null),"
    " (1, 6, 'CRC', 'BA', 100, '000006', 13, current_date + 1, now(), 900, 50, '506', 0, current_date),"
    " (1, 7, 'CRC', 'LA', 100, '000007', 13, current_date + 1, now(), 900, 50, '507', 9, null),"
    " (1, 8, 'CPF', 'LA', 100, '000008', 13, current_date + 1, now(), 900, 50, '508', 0, null)";

class BorDocTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql(kTitulos);
    }
    QPointer<TFormBorDoc> abrir()
    {
        QPointer<TFormBorDoc> f = new TFormBorDoc;
        f->setProperty("Tipo", QStringLiteral("RECEBER"));
        MostrarAtiva(f);
        return f;
    }
    static void novo(TFormBorDoc* f, int destinatario)
    {
        f->tbNovoClick();
        f->QBordero[u"bordrespparcod"].SetAsInteger(destinatario);
        f->QBordero[u"bordobs"].SetAsString(QStringLiteral("ROTA NORTE"));
        f->CBQData->setChecked(true);
        f->btnSelecionarClick();
    }
    static QString listados(TFormBorDoc* f)
    {
        QStringList n;
        if (f->QueryDoc.Active())
            f->QueryDoc.VisitarRegistros([&](bool) {
                n << f->QueryDoc[u"doccod"].AsString() + (f->QueryDoc[u"check"].AsString() == QLatin1String("X") ? "X" : "");
            });
        return n.join(u',');
    }
    static void marcar(TFormBorDoc* f, int codigo)
    {
        ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), codigo)) << codigo;
        f->AlternarMarca();
    }
    // The toolbar as "Novo Gravar Excluir Buscar Imprimir Sair", 1 enabled.
    static QString botoes(TFormBorDoc* f)
    {
        QString r;
        for (const char* b : {"tbNovo", "tbGravar", "tbExcluir", "tbBuscar", "tbImprimir", "tbSair"})
            r += f->findChild<QAbstractButton*>(QLatin1String(b))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
    ScriptedAnswers respostas;
};

// Only the company's free open receivables are offered; each filter narrows them with its value bound. "10" in the
// value finds the values whose text has a one and a zero in a row: 100 and 210.5, and 10, not 5.1.
TEST_F(BorDocTest, TheFreeTitlesUnderTheFilters)
{
    QPointer<TFormBorDoc> f = abrir();
    novo(f, 70);
    EXPECT_EQ(listados(f), QStringLiteral("1,2,3,4,11"));
    const struct {
        const char *valor, *documento;
        int situacao;
        const char* esperados;
    } casos[] = {
        {"10", "", 0, "1,2,4"}, {"5.1", "", 0, "3"},   {"", "0000", 0, "1,2,3,4,11"}, {"", "%", 0, ""},
        {"", "'", 0, ""},       {"", "", 1, "1,2,11"}, {"", "", 2, "3"},              {"", "", 4, "4"},
    };
    for (const auto& c : casos) {
        f->EditValor->setText(QString::fromLatin1(c.valor));
        f->EditDoc->setText(QString::fromLatin1(c.documento));
        f->ComboSituacao->setCurrentIndex(c.situacao);
        f->btnSelecionarClick();
        EXPECT_EQ(listados(f), QString::fromLatin1(c.esperados)) << c.valor << "|" << c.documento << "|" << c.situacao;
    }
    delete f;
}

// No mark keeps the new bordereau in edit; marking all skips the title without an account (and a click on it says
// why); the save writes the bordereau and its titles; shown again it lists exactly them; deletion releases them.
TEST_F(BorDocTest, SaveShowPrintAndDelete)
{
    QPointer<TFormBorDoc> f = abrir();
    novo(f, 70);
    respostas.AceitarAvisos();
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione pelo menos um documento!"));
    EXPECT_TRUE(f->Inserindo());
    marcar(f, 11);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Esse documento não possui uma conta."));
    f->DBGrid1->ClicarTitulo(0);
    EXPECT_EQ(listados(f), QStringLiteral("1X,2X,3X,4X,11"));
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Doc selecionados: 4"));
    EXPECT_EQ(f->StatusBar1->TextoPainel(1), QStringLiteral("Valor Total Doc selecionados: 325,60"));
    marcar(f, 3);
    f->tbGravarClick();
    EXPECT_FALSE(f->Inserindo());
    const QString codigo = linhas("select max(bordcod) from bordero");
    EXPECT_EQ(linhas("select bordrespparcod || ':' || bordsta || ':' || bordacao || ':' || bordobs || ':' || "
                     "bordcadusuparcod || ':' || (bordcadhorario is not null) from bordero"),
              QStringLiteral("70:AA:INSERÇÃO DE BORDERÔ:ROTA NORTE:2:true"));
    EXPECT_EQ(linhas("select string_agg(doccod::text, ',' order by doccod) from doc where docbordcod = " + codigo),
              QStringLiteral("1,2,4"));
    EXPECT_EQ(listados(f), QStringLiteral("1,2,4"));
    EXPECT_EQ(f->EditRCADes->text(), QStringLiteral("VENDEDOR UM"));

    // The print: the project with its parameters and the bordereau's titles, a PDF of the program's layout.
    QString visto;
    DMImpressao().Visualizador = [&](const QString& pdf) { visto = pdf; };
    f->tbImprimirClick();
    const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
    EXPECT_EQ(e.Projeto, QStringLiteral("BorderoDoc.RAV"));
    EXPECT_EQ(e.Parametro(QStringLiteral("rcades")), QStringLiteral("VENDEDOR UM"));
    EXPECT_EQ(e.Parametro(QStringLiteral("qtdeTitulos")), QStringLiteral("3"));
    EXPECT_EQ(e.Parametro(QStringLiteral("valorTotal")), QStringLiteral("320,50"));
    EXPECT_EQ(e.Linhas, 3);
    EXPECT_FALSE(visto.isEmpty());
    DMImpressao().Visualizador = nullptr;

    // A title of the bordereau settled meanwhile is still listed with it.
    sql("update doc set docsta = 'BA', docdbai = current_date where doccod = 4");
    f->MostrarBordero(codigo.toInt());
    EXPECT_EQ(listados(f), QStringLiteral("1,2,4"));
    FotografarTela(f, {.Textos = {{"EditRCADes", QStringLiteral("VENDEDOR UM")}}});

    respostas.Responder(mrYes);
    f->tbExcluirClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Borderô excluido com sucesso!"));
    EXPECT_EQ(linhas("select count(*) from doc where docbordcod = " + codigo), QStringLiteral("0"));
    EXPECT_EQ(linhas("select bordsta || ':' || bordaltusuparcod || ':' || (bordalthorario is not null) from bordero"),
              QStringLiteral("EX:2:true"));
    // Deleted again (by the service, as a second workstation would): nothing more to release, 'EX' again.
    EXPECT_EQ(ExcluirBordero(dbkuo(), codigo.toInt(), 3), 0);
    EXPECT_EQ(linhas("select bordsta || ':' || bordaltusuparcod from bordero"), QStringLiteral("EX:3"));
    EXPECT_EQ(linhas("select docbordcod from doc where doccod = 7"), QStringLiteral("9")) << "another bordereau's";
    delete f;
}

// A recipient that is neither a representative nor a driver is refused; Esc abandons the new bordereau.
TEST_F(BorDocTest, RecipientAndEsc)
{
    QPointer<TFormBorDoc> f = abrir();
    novo(f, 72);
    marcar(f, 1);
    respostas.AceitarAvisos();
    f->tbGravarClick();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("Destinatário"))) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(linhas("select count(*) from bordero"), QStringLiteral("0"));
    EXPECT_TRUE(f->Inserindo());
    f->QBordero[u"bordrespparcod"].SetAsInteger(71);
    f->tbGravarClick();
    EXPECT_EQ(linhas("select bordrespparcod from bordero"), QStringLiteral("71"));
    novo(f, 70);
    respostas.Responder(mrYes);
    int tecla = Qt::Key_Escape;
    f->FormKeyDown(tecla, Qt::NoModifier);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja realmente desistir da operação?"));
    EXPECT_FALSE(f->Inserindo());
    EXPECT_TRUE(f->isVisible());
    delete f;
}

// The toolbar follows the bordereau's state and the user's rights on the screen (its menu key): without insert no
// new bordereau, without delete a saved one is only printed, and the handlers themselves refuse what the buttons
// would not allow. A deleted bordereau cannot be deleted again from the screen.
TEST_F(BorDocTest, TheToolbarFollowsTheRightsOnTheScreen)
{
    QPointer<TFormBorDoc> f = abrir();
    EXPECT_EQ(botoes(f), "100101") << "support, nothing shown";
    novo(f, 70);
    EXPECT_EQ(botoes(f), "010000") << "inserting";
    marcar(f, 1);
    f->tbGravarClick();
    const int codigo = linhas("select max(bordcod) from bordero").toInt();
    EXPECT_EQ(botoes(f), "101111") << "a saved bordereau";
    delete f;

    sql("insert into par (parcod, pardes) values (7, 'ANA'); insert into usu (usulogin, usufunparcod) values ('ana', 7)");
    DefinirMenuAtual(QStringLiteral("formbordero"));
    Entrar(7, QStringLiteral("ana"));
    const struct {
        const char* direitos; // priva, privi, prive; "" no row
        const char *vazia, *salva;
    } casos[] = {
        {"", "000101", "000111"},
        {"NNN", "000101", "000111"},
        {"SNN", "000101", "000111"},
        {"NSN", "100101", "100111"},
        {"NNS", "000101", "001111"},
        {"SSS", "100101", "101111"},
    };
    for (const auto& c : casos) {
        const QString d = QString::fromLatin1(c.direitos);
        sql("delete from priv");
        if (!d.isEmpty())
            sql(QStringLiteral("insert into priv values ('ana', 'formbordero', '%1', '%2', '%3')")
                    .arg(d.mid(0, 1), d.mid(1, 1), d.mid(2, 1)).toUtf8().constData());
        QPointer<TFormBorDoc> g = abrir();
        EXPECT_EQ(botoes(g), QString::fromLatin1(c.vazia)) << c.direitos;
        g->tbNovoClick();
        EXPECT_EQ(g->Inserindo(), d.size() == 3 && d[1] == u'S') << c.direitos;
        if (g->Inserindo()) {
            int tecla = Qt::Key_Escape;
            respostas.Responder(mrYes);
            g->FormKeyDown(tecla, Qt::NoModifier);
        }
        g->MostrarBordero(codigo);
        EXPECT_EQ(botoes(g), QString::fromLatin1(c.salva)) << c.direitos;
        if (d.size() < 3 || d[2] != u'S') {
            g->tbExcluirClick();
            EXPECT_EQ(linhas("select bordsta from bordero where bordcod = " + QString::number(codigo)),
                      QStringLiteral("AA")) << c.direitos;
        }
        delete g;
    }

    // Deleted: printed still, not deleted again.
    QPointer<TFormBorDoc> g = abrir();
    g->MostrarBordero(codigo);
    respostas.AceitarAvisos();
    respostas.Responder(mrYes);
    g->tbExcluirClick();
    EXPECT_EQ(linhas("select bordsta from bordero"), QStringLiteral("EX"));
    EXPECT_EQ(botoes(g), "100111");
    delete g;
    DefinirMenuAtual(QString());
}

// Two workstations put title 1 on two bordereaux: the first let in wins, the second is refused by the title's number
// and leaves no bordereau behind.
TEST_F(BorDocTest, TwoWorkstationsOneTitle)
{
    TDatabase a, b;
    a.Open(params());
    b.Open(params());
    std::string erros[2];
    const auto gravar = [&](TDatabase& banco, int destinatario, std::string& erro) {
        try {
            GravarBordero(banco, {destinatario, QString(), 2, {{1, 2}, {1, 1}}});
        } catch (const std::exception& e) {
            erro = e.what();
        }
    };
    CorrerBloqueados("select 1 from doc where doccod = 1 for update", [&] { gravar(a, 70, erros[0]); },
                     [&] { gravar(b, 71, erros[1]); });
    a.Close();
    b.Close();
    EXPECT_EQ(erros[0], "");
    EXPECT_EQ(erros[1], "O Documento: 000001 (Cod.Lanc 1) já está no borderô 1: foi incluído em outra estação. "
                        "Borderô não gravado.");
    EXPECT_EQ(linhas("select string_agg(bordcod || ':' || bordrespparcod, ' ') from bordero"), QStringLiteral("1:70"));
    EXPECT_EQ(linhas("select string_agg(doccod || ':' || docbordcod, ' ' order by doccod) from doc where doccod in (1, 2)"),
              QStringLiteral("1:1 2:1"));
}

} // namespace
