// The lookup catalogue against the server: every entry's statements run on the schema, descriptions come from the
// keyed SELECT with the condition's values bound, and the search list is searched and sorted by the entry's columns.

#include "DbkuoTest.h"
#include "framework/data/CaminhoMenu.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/FormL.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/ControlesDados.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::ScriptedAnswers;

namespace {

class CatalogoLookupsTest : public test::DbkuoTest {
protected:
    void SetUp() override
    {
        DbkuoTest::SetUp();
        // A few municipalities in place of the installation's whole list, so the search lists show them all.
        sql("delete from mun; insert into mun (muncod, mundes, munufsigla) values (4314902, 'Porto Alegre', 'RS'),"
            " (4305108, 'Caxias do Sul', 'RS'), (3550308, 'São Paulo', 'SP'), (1100205, 'Porto Velho', 'RO'),"
            " (1505106, 'Óbidos', 'PA');"
            "insert into par (parcod, pardes, parsit) values (50, 'VENDEDOR A', 'A'), (51, 'VENDEDOR B', 'A'),"
            " (52, 'VENDEDOR C', 'I');"
            "insert into rca (rcaparcod) values (50), (51), (52);"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnfsit, opnftopnfcod) values"
            " (1, 'VENDA', 'SP', 'S', 'A', 'VE'), (2, 'VENDA FILIAL', 'RS', 'S', 'A', 'VE');"
            "insert into eol (eolempparcod, eolopnfcod) values (1, 1), (3, 2)");
        TFormPesquisa::Memoria().ColunaBuscaLembrada = 0;
        TFormPesquisa::Memoria().PesquisaAberta = false;
    }
};

TEST_F(CatalogoLookupsTest, EveryEntryRunsAgainstTheSchema)
{
    Sessao().Empresa = 1;
    using namespace Lookups;
    const std::pair<const char*, const TLookup*> entradas[] = {
        {"Municipio", &Municipio}, {"Estado", &Estado}, {"Pais", &Pais}, {"Localidade", &Localidade}, {"AreaVenda", &AreaVenda},
        {"Empresa", &Empresa}, {"Parceiro", &Parceiro}, {"Usuario", &Usuario}, {"OutroUsuario", &OutroUsuario},
        {"FuncionarioLivre", &FuncionarioLivre}, {"Cliente", &Cliente}, {"ClienteMatriz", &ClienteMatriz},
        {"Vendedor", &Vendedor}, {"VendedorAlternativo", &VendedorAlternativo}, {"Promotor", &Promotor},
        {"ResponsavelAbastecimento", &ResponsavelAbastecimento}, {"GrupoCliente", &GrupoCliente},
        {"RamoAtividade", &RamoAtividade}, {"CarteiraCliente", &CarteiraCliente}, {"LivroPreco", &LivroPreco},
        {"LivroPrecoBase", &LivroPrecoBase},
        {"LivroPrecoEstado", &LivroPrecoEstado}, {"PlanoPagamento", &PlanoPagamento},
        {"PlanoPagamentoDisponivel", &PlanoPagamentoDisponivel}, {"PlanoPagamentoEspecial", &PlanoPagamentoEspecial},
        {"TipoCobranca", &TipoCobranca}, {"TipoCobrancaComercial", &TipoCobrancaComercial}, {"Banco", &Banco},
        {"ContaAtiva", &ContaAtiva},
        {"ProtecaoCredito", &ProtecaoCredito}, {"Beneficio", &Beneficio}, {"Caixa", &Caixa},
        {"OperacaoSaidaEmpresa", &OperacaoSaidaEmpresa}, {"OperacaoVenda", &OperacaoVenda},
        {"Transportadora", &Transportadora}, {"MotoristaAtivo", &MotoristaAtivo}, {"CobrancaBoleto", &CobrancaBoleto},
        {"ClienteRepresentante", &ClienteRepresentante}, {"VendedorCliente", &VendedorCliente},
        {"OperacaoSaidaCliente", &OperacaoSaidaCliente}, {"TipoCobrancaCliente", &TipoCobrancaCliente},
        {"PlanoPagamentoPedido", &PlanoPagamentoPedido}};
    for (const auto& [nome, l] : entradas) {
        // Entries whose condition takes values of the screen get them here.
        const int marcadores = QString(l->Definicao().Condicao).count(QLatin1Char(':'));
        QVariantList valores;
        if (!l->Definicao().Valores)
            for (int i = 0; i < marcadores; ++i)
                valores << 0;
        try {
            const QVariant codigo = l->Definicao().CodigoTexto ? QVariant(QStringLiteral("X")) : QVariant(0);
            EXPECT_EQ(l->Descricoes(codigo, valores).size(), int(l->Definicao().Descricoes.size())) << nome;
            TQuery q;
            l->Listagem(valores).Preparar(q);
            DefinirPadraoBusca(q, QStringLiteral("%"));
            q.Open();
            EXPECT_EQ(q.FieldCount(), int(1 + l->Definicao().Descricoes.size() + l->Definicao().Listagem.size())) << nome;
        } catch (const std::exception& e) {
            ADD_FAILURE() << nome << ": " << e.what();
        }
    }
}

// Every lookup's search list, opened on the schema, titles its columns and its search by captions: none by the
// name of its field ("Appcod", "Busca por APPCOD:").
TEST_F(CatalogoLookupsTest, EveryLookupsSearchListTitlesItsColumnsByCaptions)
{
    Sessao().Empresa = 1;
    static const QRegularExpression marcador(QStringLiteral(":(\\d+)"));
    QStringList falhas;
    ASSERT_GT(TLookup::Todos().size(), 100);
    for (const TLookup* l : TLookup::Todos()) {
        const TDefinicaoLookup& d = l->Definicao();
        const QString nome = QString::fromUtf8(d.Origem) + u'.' + d.Chave.Expressao;
        // The condition's and the listed columns' own values, as a screen would give them.
        QString textos = QString::fromUtf8(d.Condicao);
        for (const TColunaBusca& c : d.Listagem)
            textos += c.Expressao;
        int maior = 0;
        for (const QRegularExpressionMatch& m : marcador.globalMatch(textos))
            maior = qMax(maior, m.captured(1).toInt());
        QVariantList valores;
        if (!d.ValoresRegistro.empty())
            valores = l->ValoresDe(nullptr); // the record's (none here: 0) and then the entry's own
        else if (!d.Valores)
            for (int i = 0; i < maior; ++i)
                valores << 0;
        TFormL f;
        try {
            f.DefinirBusca(l->Listagem(valores));
            DefinirPadraoBusca(f.QueryLoc, QStringLiteral("%"));
            f.QueryLoc.Open();
        } catch (const std::exception& e) {
            falhas << nome + QStringLiteral(": ") + QString::fromUtf8(e.what());
            continue;
        }
        MontarColunas(f, nullptr, true, false);
        f.show();
        // A column selected as a caption ("conta_id as Código") shows it; a column of the table shows no name of
        // its own.
        const QList<TColunaBusca>& colunas = f.Busca().Colunas();
        ASSERT_EQ(colunas.size(), f.DBGridB->ColumnCount()) << nome.toStdString();
        for (int c = 0; c < f.DBGridB->ColumnCount(); ++c) {
            const QString titulo = f.DBGridB->Columns(c)->TitleCaption();
            const QString coluna = colunas[c].Expressao;
            if (titulo.trimmed().isEmpty() || titulo.compare(coluna, Qt::CaseInsensitive) == 0 || titulo.front().isLower())
                falhas << nome + QStringLiteral(" coluna ") + coluna + QStringLiteral(": \"") + titulo + u'"';
            if (f.StatusBar1->TextoPainel(0).compare(QStringLiteral("Busca por ") + coluna + u':', Qt::CaseInsensitive) == 0)
                falhas << nome + QStringLiteral(": ") + f.StatusBar1->TextoPainel(0);
        }
        f.close();
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

TEST_F(CatalogoLookupsTest, DescriptionsComeFromTheKeyedSelectWithTheConditionBound)
{
    EXPECT_EQ(Lookups::Municipio.Descricoes(4314902), (QStringList{"Porto Alegre", "RS"}));
    EXPECT_EQ(Lookups::Municipio.Descricoes(1), (QStringList{"", ""}));
    EXPECT_TRUE(Lookups::Vendedor.Existe(50));
    EXPECT_FALSE(Lookups::Vendedor.Existe(52)) << "an inactive rep is no choice";
    // A value of the screen: the main rep is no alternative to itself.
    EXPECT_FALSE(Lookups::VendedorAlternativo.Existe(50, {50}));
    EXPECT_EQ(Lookups::VendedorAlternativo.Descricao(51, {50}), "VENDEDOR B");
    // A value of the session: the operations of the logged-in company only.
    Sessao().Empresa = 1;
    EXPECT_EQ(Lookups::OperacaoSaidaEmpresa.Descricao(1), "VENDA - SP");
    EXPECT_EQ(Lookups::OperacaoSaidaEmpresa.Descricao(2), "");
    Sessao().Empresa = 3;
    EXPECT_EQ(Lookups::OperacaoSaidaEmpresa.Descricao(2), "VENDA FILIAL - RS");
    // A value that tries to end the condition is only a value (which the server refuses as a code).
    EXPECT_THROW(Lookups::VendedorAlternativo.Existe(51, {QStringLiteral("0) or (1=1")}), std::exception);
}

// A code edit, its two descriptions and its button tied to the municipality lookup.
struct Tela : QWidget {
    Tela()
    {
        auto* l = new QVBoxLayout(this);
        for (QLineEdit** e : {&EditCodigo, &EditDes, &EditUf, &EditFim}) {
            *e = new QLineEdit(this);
            l->addWidget(*e);
        }
        Botao = new QPushButton(QStringLiteral("..."), this);
        l->addWidget(Botao);
        new TCriadorLookup(EditCodigo, {EditDes, EditUf}, Botao, Lookups::Municipio);
    }
    QLineEdit *EditCodigo, *EditDes, *EditUf, *EditFim;
    QPushButton* Botao;
};

// The active accounts are listed with their group; an account without a group is listed too (seeded accounts aside).
TEST_F(CatalogoLookupsTest, AccountsAreListedWithTheirGroup)
{
    sql("insert into grupo_conta (gc_id, gc_descricao) values (1, 'DESPESAS FIXAS')");
    sql("insert into conta (conta_id, conta_descricao, conta_gc_id, conta_status) values (10, 'ALUGUEL', 1, 'A'),"
        " (11, 'DIVERSOS', null, 'A'), (12, 'ANTIGA', 1, 'I')");
    TQuery q;
    Lookups::ContaAtiva.Listagem().Preparar(q);
    q.Params(0).Value = QStringLiteral("%");
    q.Open();
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next())
        if (q.Fields(0).AsInteger() >= 10 && q.Fields(0).AsInteger() <= 12)
            linhas << q.Fields(1).AsString() + u'/' + q.Fields(2).AsString();
    EXPECT_EQ(linhas.join(u'|').toStdString(), "ALUGUEL/DESPESAS FIXAS|DIVERSOS/");
}

// A listed column may use the condition's values: each marker takes its value by its number, though the column
// comes before the pattern's filter, also when the list is searched by that column. An entry's highlight draws its
// rows in red.
TEST_F(CatalogoLookupsTest, ListedColumnsTakeTheConditionsValuesAndHighlightedRowsAreRed)
{
    sql("insert into par (parcod, pardes, parsit) values (60, 'MERCADO BLOQUEADO', 'A'), (61, 'MERCADO LIVRE', 'A');"
        "insert into cli (cliparcod, clircaparcod, clibloq) values (60, 50, 'S'), (61, 50, 'N');"
        "insert into clirca (clircacliparcod, clircarcaparcod) values (60, 51)");
    const auto listar = [](int cliente, int coluna, const char* padrao) {
        TConsultaBusca busca = Lookups::VendedorCliente.Listagem({cliente, cliente, cliente});
        busca.BuscarPor(coluna, TOrdemBusca::obAscendente);
        TQuery q;
        busca.Preparar(q);
        DefinirPadraoBusca(q, QString::fromLatin1(padrao));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.Fields(0).AsString() + u':' + q[u"Vinculo"].AsString();
        return r.join(u'|').toStdString();
    };
    struct Caso {
        int cliente, coluna;
        const char* padrao;
        const char* linhas;
    } casos[] = {
        {60, 1, "%", "50:PRINCIPAL|51:ALTERNATIVO"},
        {0, 1, "%", "50:|51:"},              // no client: every active rep, no tag
        {60, 3, "%ALT%", "51:ALTERNATIVO"}, // searched by the tagged column itself
        {61, 3, "%", "50:PRINCIPAL"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(listar(c.cliente, c.coluna, c.padrao), c.linhas) << c.cliente << " " << c.padrao;

    QWidget tela;
    auto* codigo = new QLineEdit(&tela);
    auto* descricao = new QLineEdit(&tela);
    auto* botao = new QPushButton(QStringLiteral("..."), &tela);
    Lookups::ClienteRepresentante.Ligar(codigo, {descricao}, botao);
    ScriptedAnswers respostas;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& f = static_cast<TFormL&>(w);
        QStringList cores;
        for (int i = 0; i < f.QueryLoc.RecordCount(); ++i)
            cores << f.QueryLoc.RecordValue(i, 0).toString() + u':' + f.DBGridBDrawColumnCell(i, 0).name();
        EXPECT_EQ(cores.join(u'|').toStdString(), "60:#ff0000|61:#000000");
        return int(mrCancel);
    });
    botao->click();
}

TEST_F(CatalogoLookupsTest, SearchListIsSearchedAndSortedByTheEntryColumns)
{
    Tela tela;
    tela.show();
    QApplication::setActiveWindow(&tela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    ScriptedAnswers respostas;
    auto nomes = [](TFormL& f) {
        QStringList r;
        for (f.QueryLoc.First(); !f.QueryLoc.Eof(); f.QueryLoc.Next())
            r << f.QueryLoc[u"mundes"].AsString();
        return r.join(u'|').toStdString();
    };
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& f = static_cast<TFormL&>(w);
        // The name is compared and sorted without regard to case and accents ("Óbidos" among the O's).
        EXPECT_EQ(f.QueryLoc.SQL().toStdString(), "select muncod, mundes, munufsigla from mun where "
                                                  "f_texto_comparavel(mundes) like f_texto_comparavel(:0) order by "
                                                  "f_texto_comparavel(mundes) limit 50");
        EXPECT_EQ(nomes(f), "Caxias do Sul|Óbidos|Porto Alegre|Porto Velho|São Paulo");
        f.show(); // starts on the remembered column, the code
        EXPECT_EQ(nomes(f), "Porto Alegre|Caxias do Sul|São Paulo|Óbidos|Porto Velho");
        // The name is searched from its start: "ALEGRE" finds nothing, "PORTO A" one, "SAO" the accented one.
        f.DBGridB->SetSelectedIndex(1);
        test::Digitar(f.DBGridB, QStringLiteral("ALEGRE"));
        EXPECT_EQ(nomes(f), "");
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(f.DBGridB, Qt::Key_Backspace);
        test::Digitar(f.DBGridB, QStringLiteral("sao"));
        EXPECT_EQ(nomes(f), "São Paulo");
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(f.DBGridB, Qt::Key_Backspace);
        test::Digitar(f.DBGridB, QStringLiteral("PORTO A"));
        EXPECT_EQ(nomes(f), "Porto Alegre");
        // Another column: the statement is composed on it; the state is found anywhere in it.
        f.DBGridB->SetSelectedIndex(2);
        test::Digitar(f.DBGridB, QStringLiteral("S"));
        EXPECT_TRUE(f.QueryLoc.SQL().contains("upper(cast(munufsigla as varchar(254))) like :0 order by munufsigla"))
            << f.QueryLoc.SQL().toStdString();
        EXPECT_EQ(f.QueryLoc.RecordCount(), 3);
        // A title click sorts by the column, the same column again descending.
        f.DBGridBTitleClick(0);
        f.DBGridBTitleClick(0);
        EXPECT_TRUE(f.QueryLoc.SQL().endsWith("order by muncod desc limit 50")) << f.QueryLoc.SQL().toStdString();
        EXPECT_EQ(nomes(f), "Porto Alegre|Caxias do Sul|São Paulo|Óbidos|Porto Velho");
        f.QueryLoc.First();
        f.DBGridBDblClick();
        return f.ModalResult();
    });
    tela.Botao->click();
    EXPECT_EQ(tela.EditCodigo->text(), "4314902");
    EXPECT_EQ(tela.EditDes->text(), "Porto Alegre");
    EXPECT_EQ(tela.EditUf->text(), "RS");
}

// Every lookup names the register its rows come from - its own, or its FROM's table's in the catalogue's table of
// registers, which must know every table - and that register is a routine of the menu, so its empty list says where
// to register (after the rule, for a list chosen by one); rows no register makes ('') keep the plain words. The
// lists a new installation met empty name the menu's path and shortcut.
TEST_F(CatalogoLookupsTest, EveryLookupOfARegisterSaysWhereItsRowsAreRegistered)
{
    QStringList falhas;
    for (const TLookup* l : TLookup::Todos()) {
        const QString nome = QString::fromUtf8(l->Definicao().Origem).left(60) + u'.' + l->Definicao().Chave.Expressao;
        const TLookup::TCadastro c = l->Cadastro();
        if (!c.Conhecido) {
            falhas << nome + QStringLiteral(": tabela fora da tabela de cadastros");
            continue;
        }
        if (c.Chave.isEmpty() || l->Definicao().MensagemVazia)
            continue;
        const QString caminho = CaminhoMenu(c.Chave);
        if (caminho.isEmpty())
            falhas << nome + QStringLiteral(": \"") + c.Chave + QStringLiteral("\" não é rotina do menu");
        else if (!l->Listagem().MensagemVazia().contains(caminho))
            falhas << nome + QStringLiteral(": ") + l->Listagem().MensagemVazia();
    }
    EXPECT_EQ(falhas, QStringList()) << falhas.join(u'\n').toStdString();

    // A table the catalogue does not know fails it.
    const TLookup plantado({.Origem = "tabela_nova", .Chave = "codigo", .Descricoes = {"descricao"}});
    EXPECT_FALSE(plantado.Cadastro().Conhecido);
    const struct {
        const TLookup* lookup;
        const char* vazia;
    } casos[] = {
        {&Lookups::Praca, "Listagem vazia! Nenhum registro cadastrado ainda: cadastre-o em Vendas > Praças, atalho "},
        {&Lookups::RamoAtividade, "Listagem vazia! Nenhum registro cadastrado ainda: cadastre-o em Vendas > Ramos de "
                                  "Atividades, atalho "},
        {&Lookups::Supervisor, "Listagem vazia! Nenhum registro cadastrado ainda: cadastre-o em Vendas > "
                               "Supervisores, atalho "},
        {&Lookups::Vendedor, "Listagem vazia! Esta lista mostra só "},
    };
    for (const auto& c : casos)
        EXPECT_TRUE(c.lookup->Listagem().MensagemVazia().startsWith(QString::fromUtf8(c.vazia)))
            << c.lookup->Listagem().MensagemVazia().toStdString();
    EXPECT_TRUE(Lookups::Vendedor.Listagem().MensagemVazia().endsWith(
        u", e nenhum registro cadastrado atende a isso; o cadastro fica em Vendas > Vendedores / RCAs, atalho 116."))
        << Lookups::Vendedor.Listagem().MensagemVazia().toStdString();
    EXPECT_EQ(Lookups::Municipio.Cadastro().Chave, u"formmun");
    EXPECT_EQ(Lookups::Cliente.Cadastro().Chave, u"formcli") << "a party's role joined to it";
    EXPECT_EQ(Lookups::Parceiro.Cadastro().Chave, QString()) << "parties of every role";
}

// Every list chosen by a rule (an entry with a condition) says that rule when it is empty, never that nothing is
// registered; a code lookup of a required field names the field as well. An entry planted with a condition and no
// rule fails it.
TEST_F(CatalogoLookupsTest, EveryListChosenByARuleSaysTheRuleWhenEmpty)
{
    const QString cadastrado = QStringLiteral("cadastrado ainda");
    const auto semRegra = [&](const TLookup& l) {
        const TDefinicaoLookup& d = l.Definicao();
        if (!*d.Condicao)
            return false;
        const QString vazia = l.Listagem().MensagemVazia();
        return vazia == TConsultaBusca().MensagemVazia() || vazia.contains(cadastrado)
               || (d.Regra && !vazia.contains(QString::fromUtf8(d.Regra)));
    };
    QStringList falhas;
    for (const TLookup* l : TLookup::Todos())
        if (semRegra(*l))
            falhas << QString::fromUtf8(l->Definicao().Origem) + u'.' + l->Definicao().Chave.Expressao;
    EXPECT_EQ(falhas, QStringList());
    EXPECT_EQ(Lookups::ClientePessoaFisica.Listagem().MensagemVazia(),
              QStringLiteral("Listagem vazia! Esta lista mostra só clientes pessoa física (C.P.F., até 11 dígitos), e "
                             "nenhum registro cadastrado atende a isso; o cadastro fica em Vendas > Clientes, atalho "
                             "101."));

    const TLookup plantado({.Origem = "cli", .Chave = "cliparcod", .Descricoes = {"cliparcod"},
                            .Condicao = "clibloq = 'S'"});
    EXPECT_TRUE(semRegra(plantado));

    // On a required field, the rule and the field's caption.
    TDataSet pedido{TFieldDef(QStringLiteral("pvcliparcod")).DataType(TFieldType::ftInteger).Required()
                        .DisplayLabel(QStringLiteral("Cliente"))};
    pedido.Open();
    TDataSource fonte(&pedido);
    QWidget tela;
    auto* codigo = new TDBEdit(&fonte, QStringLiteral("pvcliparcod"), &tela);
    auto* botao = new QToolButton(&tela);
    auto* lookup = new TCriadorLookup(codigo, {}, botao, Lookups::ClientePessoaFisica);
    EXPECT_EQ(lookup->Listagem().MensagemVazia(),
              QStringLiteral("Listagem vazia! A lista de \"Cliente\" mostra só clientes pessoa física (C.P.F., até 11 "
                             "dígitos), e nenhum registro cadastrado atende a isso; o cadastro fica em Vendas > "
                             "Clientes, atalho 101."));
}

} // namespace
