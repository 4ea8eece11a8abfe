// The register screens over the sales data module, driven by their components' names: a row typed and saved, found
// again, altered, and deleted unless something uses it; the region named after its supervisor.
#include "VendasTeste.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/search/FormL.h"
#include "sales/registers/UnCadastrosVen.h"

#include <QApplication>
#include <QPointer>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class CadastrosVenTest : public VendasTeste {
protected:
    void TearDown() override
    {
        delete tela.data();
        VendasTeste::TearDown();
    }
    void abrir(const TDefinicaoTelaVen& definicao, const TDeclaracaoTela& declaracao)
    {
        delete tela.data();
        tela = new TFormCadastroVen(definicao, declaracao);
        MostrarAtiva(tela);
    }
    void clicar(const char* nome) { Achar<QToolButton>(tela, nome)->click(); }
    // The search list: the row of that key is chosen.
    void buscar(int codigo)
    {
        respostas.ResponderDialogo([codigo](QWidget& w) {
            auto& l = static_cast<TFormL2&>(w);
            EXPECT_TRUE(l.QueryLoc.Locate(l.QueryLoc.Fields(0).FieldName(), codigo));
            l.DBGridBDblClick();
            return l.ModalResult();
        });
        clicar("tbBuscar");
    }

    QPointer<TFormCadastroVen> tela;
};

// Each register: a new row saved under its sequence's key, found again and altered; its deletion refused while a
// row uses it (information, before any question), then confirmed and done.
TEST_F(CadastrosVenTest, RegistersSaveFindAlterAndDeleteUnlessInUse)
{
    struct Caso {
        const TDefinicaoTelaVen& definicao;
        const TDeclaracaoTela& (*declaracao)();
        const char* tabela;
        const char* chave;
        const char* descricao;
        const char* uso;    // a row that uses code 1, '' when nothing guards it
        const char* recusa;
        const char* pergunta;
        bool obrigatoria = true; // the description is required
    };
    const Caso casos[] = {
        {kTelaRota, &DeclaracaoFormRota, "rota", "rotacod", "rotades",
         "insert into loc (loccod, locdes, locrotacod) values (1, 'CENTRO', 1)",
         "Exclusão Rejeitada. Rota está sendo usada em Localidades!", "tem certeza que deseja excluir a Rota"},
        {kTelaPrac, &DeclaracaoFormPrac, "prac", "praccod", "pracdes",
         "insert into loc (loccod, locdes, locpraccod) values (1, 'CENTRO', 1)",
         "Exclusão Rejeitada. Praça está sendo usada em Localidades!", "tem certeza que deseja excluir a Praça"},
        {kTelaArea_Venda, &DeclaracaoFormArea_Venda, "area_venda", "av_codigo", "av_descricao",
         "insert into par (parcod, pardes) values (50, 'CLIENTE'); insert into cli (cliparcod, cli_av_codigo) values "
         "(50, 1)",
         "Exclusão Rejeitada. Área de Venda está sendo utilizada em Cliente!",
         "tem certeza que deseja excluir a Área de Venda", false},
        {kTelaRA, &DeclaracaoFormRA, "ra", "racod", "rades", "", "", "tem certeza que deseja excluir o Ramo de Atividade"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        DefinirMenuAtual(QString());
        abrir(c.definicao, c.declaracao());
        EXPECT_FALSE(Achar<QToolButton>(tela, "tbGravar")->isEnabled());
        clicar("tbNovo");
        if (c.obrigatoria) {
            respostas.Responder(mrOk);
            clicar("tbGravar");
            EXPECT_EQ(respostas.Ultima().mensagem,
                      QStringLiteral("É obrigatório o preenchimento do campo \"Descrição\""));
        }
        Redigitar(Achar(tela, "DBEdit1"), QStringLiteral("NORTE"));
        clicar("tbGravar");
        EXPECT_EQ(linhas(QStringLiteral("select %1, %2 from %3").arg(QLatin1String(c.chave), QLatin1String(c.descricao),
                                                                    QLatin1String(c.tabela))),
                  QStringLiteral("1,NORTE"));
        EXPECT_TRUE(tela->PanelCodigo->text().startsWith(QStringLiteral(" Código => 0")));
        // found again and altered
        clicar("tbNovo");
        tela->Controle()->Cancelar();
        buscar(1);
        EXPECT_EQ(Achar(tela, "DBEdit1")->text(), QStringLiteral("NORTE"));
        clicar("tbAlterar");
        Redigitar(Achar(tela, "DBEdit1"), QStringLiteral("NORTE 2"));
        clicar("tbGravar");
        EXPECT_EQ(valor(QStringLiteral("select %1 from %2").arg(QLatin1String(c.descricao), QLatin1String(c.tabela))),
                  QStringLiteral("NORTE 2"));
        // in use: refused before any question
        if (*c.uso) {
            sql(c.uso);
            respostas.Responder(mrOk);
            clicar("tbExcluir");
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.recusa));
            EXPECT_EQ(respostas.Ultima().tipo, int(tmInformacao));
            EXPECT_EQ(valor(QStringLiteral("select count(*) from %1").arg(QLatin1String(c.tabela))), "1");
            sql("delete from loc; delete from cli");
        }
        respostas.Responder(mrYes);
        clicar("tbExcluir");
        EXPECT_EQ(respostas.Ultima().mensagem,
                  QString::fromUtf8(c.pergunta) + QStringLiteral("\r\n\"NORTE 2\"?"));
        EXPECT_EQ(valor(QStringLiteral("select count(*) from %1").arg(QLatin1String(c.tabela))), "0");
    }
}

// A region has no name of its own: it is shown as "REGIONAL " and its supervisor's name, and its supervisor is an
// employee of an "SP" function who heads no other region.
TEST_F(CadastrosVenTest, ARegionIsNamedAfterItsSupervisor)
{
    sql("insert into func (funccod, funcdes, funcsigla) values (1, 'SUPERVISOR', 'SP'), (2, 'VENDEDOR', 'VD');"
        "insert into par (parcod, pardes) values (60, 'ANA'), (61, 'BRUNO'), (62, 'CARLA');"
        "insert into fun (funparcod, funempparcod, funfunccod) values (60, 1, 1), (61, 1, 1), (62, 1, 2);"
        "insert into reg (regcod, regfunparcod) values (9, 61)");
    abrir(kTelaReg, DeclaracaoFormReg());
    auto* bbSup = Achar<QToolButton>(tela, "bbSup");
    EXPECT_FALSE(bbSup->isEnabled()) << "the supervisor is chosen only while editing";
    clicar("tbNovo");
    EXPECT_TRUE(bbSup->isEnabled());
    QStringList oferecidos;
    respostas.ResponderDialogo([&oferecidos](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
            oferecidos << l.QueryLoc.Fields(0).AsString();
        EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("parcod"), 60));
        l.DBGridBDblClick();
        return int(mrOk);
    });
    bbSup->click();
    EXPECT_EQ(oferecidos, QStringList{QStringLiteral("60")}) << "BRUNO heads region 9; CARLA is no supervisor";
    EXPECT_EQ(Achar(tela, "EditRegDes")->text(), QStringLiteral("REGIONAL ANA"));
    clicar("tbGravar");
    EXPECT_EQ(linhas("select regcod, regfunparcod from reg order by regcod"), QStringLiteral("1,60;9,61"));
    // shown again: the two names come with the row
    tela->Query().Open(9);
    EXPECT_EQ(Achar(tela, "EditRegDes")->text(), QStringLiteral("REGIONAL BRUNO"));
    EXPECT_EQ(Achar(tela, "EditSupDes")->text(), QStringLiteral("BRUNO"));
    // the region keeps its own supervisor when altered
    clicar("tbAlterar");
    Achar(tela, "DBEdit1")->setFocus();
    clicar("tbGravar");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    EXPECT_FALSE(tela->Query().IsEditing());
}

} // namespace

// A bank is known by its typed official number: a taken one is refused on insert and on a changed code (the bank
// stays in edit), also when another station takes it between the check and the write; a code changed to a free one
// is stored as the new code; "Excluir" removes nothing.
TEST_F(CadastrosVenTest, ABanksTypedCodeIsKeptUnique)
{
    respostas.AceitarAvisos();
    sql("insert into ban (bancod, bandes) values (1, 'BANCO DO BRASIL'), (237, 'BRADESCO')");
    abrir(kTelaBan, DeclaracaoFormBan());
    const auto gravar = [&](const char* codigo, const char* nome) {
        respostas.Limpar();
        if (*codigo)
            Redigitar(Achar(tela, "DBEdit1"), QString::fromLatin1(codigo));
        if (*nome)
            Redigitar(Achar(tela, "DBEdit2"), QString::fromLatin1(nome));
        clicar("tbGravar");
        return respostas.TextosMensagens().join(u'|');
    };
    const QString tomado = QStringLiteral("Código do Banco já cadastrado.");
    const auto bancos = [&] { return linhas("select bancod, bandes from ban order by bancod"); };

    clicar("tbNovo");
    EXPECT_EQ(gravar("237", "ITAU"), tomado);
    EXPECT_EQ(respostas.Ultima().tipo, int(tmAdvertencia));
    EXPECT_EQ(tela->Query().State(), TDataSetState::dsInsert);
    EXPECT_EQ(gravar("341", ""), QString());
    EXPECT_EQ(bancos(), QStringLiteral("1,BANCO DO BRASIL;237,BRADESCO;341,ITAU"));

    const struct {
        const char *codigo, *nome, *mensagem, *depois;
    } alteracoes[] = {
        {"", "ITAU UNIBANCO", "", "1,BANCO DO BRASIL;237,BRADESCO;341,ITAU UNIBANCO"},
        {"1", "", "Código do Banco já cadastrado.", "1,BANCO DO BRASIL;237,BRADESCO;341,ITAU UNIBANCO"},
        {"104", "", "", "1,BANCO DO BRASIL;104,ITAU UNIBANCO;237,BRADESCO"},
    };
    for (const auto& a : alteracoes) {
        SCOPED_TRACE(a.codigo);
        if (!tela->Query().IsEditing())
            clicar("tbAlterar");
        EXPECT_EQ(gravar(a.codigo, a.nome), QString::fromUtf8(a.mensagem));
        EXPECT_EQ(tela->Query().IsEditing(), *a.mensagem != 0);
        EXPECT_EQ(bancos(), QString::fromLatin1(a.depois));
    }

    respostas.Limpar();
    clicar("tbExcluir");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty());
    EXPECT_EQ(valor("select count(*) from ban"), "3");

    // Another station inserts 399 after this one's check and before its write: held on the banks' lock until it
    // commits, then refused.
    clicar("tbAlterar");
    Redigitar(Achar(tela, "DBEdit1"), QStringLiteral("399"));
    sql("begin; insert into ban (bancod, bandes) values (399, 'HSBC')");
    std::thread soltar = QuandoBloquear([&] { db().exec("commit"); });
    EXPECT_EQ(gravar("", ""), tomado);
    soltar.join();
    EXPECT_EQ(tela->Query().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Achar(tela, "DBEdit1")->text(), QStringLiteral("399"));
    EXPECT_EQ(bancos(), QStringLiteral("1,BANCO DO BRASIL;104,ITAU UNIBANCO;237,BRADESCO;399,HSBC"));
    EXPECT_EQ(gravar("422", ""), QString());
    EXPECT_EQ(valor("select bandes from ban where bancod = 422"), "ITAU UNIBANCO");
}
