/*
 * Collects the filters of the printed price table and hands them to the print manager as one text
 * of NAME=value pairs. The constructor builds the widgets from the declaration and gives the book
 * its multiple-choice lookup; the print button checks that a book is set, then Parametros reads
 * the widgets. AbrirImpressaoLivroPreco is the way in from another screen and carries its book
 * filter over only when the window is newly opened.
 */
#include "UnFormRelLivroPreco.h"

#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QCheckBox>
#include <QComboBox>

namespace tavoren {

namespace {

// The order of the entries in cbAgrup, CbProProm and rgCodRefPro matters beyond the display, as
// Parametros sends their positions. EditLivro has no Lookup here because the constructor attaches
// one that takes several books.
const TDeclaracaoTela& DeclaracaoFormRelLivroPreco()
{
    using F = TFormRelLivroPreco;
    static const TDeclaracaoTela d{
        Tela("FormRelLivroPreco", "Impressão de Tabela de Preço").Dimensoes(640, 460),
        Faixa("PanelTitulo", "IMPRESSÃO DE TABELA DE PREÇO [v24.11.21.2]"), Linha(),
        Grupo("GroupBoxFiltros", "Filtros"),
        Edit("EditDepp", "Departamento").Lookup(Lookups::DepartamentoProduto, "bbDepp", {{"EditDeppDes", 3}}), Linha(),
        Edit("EditSecp", "Seção").Lookup(Lookups::SecaoDepartamento, "bbSecp", {{"EditSecpDes", 3}}), Linha(),
        Edit("EditCat", "Categoria").Lookup(Lookups::CategoriaHierarquia, "bbCat", {{"EditCatDes", 3}}), Linha(),
        Edit("EditScat", "Subcategoria").Lookup(Lookups::SubCategoria, "bbScat", {{"EditScatDes", 3}}), Linha(),
        Edit("EditFam", "Família").Lookup(Lookups::Familia, "bbFam", {{"EditFamDes", 3}}), Linha(),
        Edit("EditApp", "Aplicação").Lookup(Lookups::Aplicacao, "bbApp", {{"EditAppDes", 3}}), Linha(),
        Edit("EditLivro", "Livro").Em(&F::EditLivro), Botao("bbLivro", "..."),
        Descricao("EditLivroDes").Colunas(3).Em(&F::EditLivroDes), Linha(),
        Edit("EditForn", "Fornecedor").Lookup(Lookups::Fornecedor, "bbForn", {{"EditFornDes", 3}}), Linha(),
        Edit("EditMarca", "Marca").Lookup(Lookups::Marca, "bbMarca", {{"EditMarcaDes", 3}}), Linha(),
        Check("checkEstDisp", "", "Imprimir produtos SEM ESTOQUE").Colunas(3), Fim(), Linha(),
        Opcoes("rgCodRefPro", "", "Código/Referência do Produto").Itens({"Código", "Referência"}),
        Combo("CbProProm", "", "Produto em Promoção").Itens({"Todos", "Somente com Promoção", "Somente sem Promoção"}),
        Linha(),
        Combo("cbAgrup", "", "Agrupamento")
            .Itens({"Geral", "Departamento", "Seção", "Categoria", "Subcategoria", "Fornecedor", "Marca"}),
        Comando("bbImprimir", "&Imprimir").AoClicar(&F::bbImprimirClick),
        Esticar(),
    };
    return d;
}

// Surrounding blanks are ignored; "12a", an empty text or a number too big for an int gives 0.
int Codigo(const QLineEdit* e)
{
    bool ok = false;
    const int n = e->text().trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

TFormRelLivroPreco::TFormRelLivroPreco(QWidget* parent) : TFormBase(parent), Tela(this)
{
    setObjectName("FormRelLivroPreco");
    setWindowTitle(QStringLiteral("Impressão de Tabela de Preço"));
    // Has to come first: it sets EditLivro and EditLivroDes and creates the button the lookup is
    // given.
    Tela.Construir(AreaCliente(), DeclaracaoFormRelLivroPreco());
    // Several books may be chosen: "VÁRIOS" and the codes in the description.
    auto* livro = new TCriadorLookup(EditLivro, {EditLivroDes}, Tela.Controle<QAbstractButton>("bbLivro"),
                                     Lookups::LivroPreco);
    livro->EscolhaMultipla = true;
    // Starts with "Código" chosen, so the user needn't touch the option before printing.
    findChild<QAbstractButton*>("rgCodRefPro_0")->click();
}

QString TFormRelLivroPreco::Parametros() const
{
    const auto codigo = [this](const char* nome) { return QString::number(Codigo(Tela.Controle<QLineEdit>(nome))); };
    // Pairs are parted by blanks. With brand 12 and grouping "Seção" the text holds P_MARCA=12 and
    // P_GRUPO=2; the index goes out as it stands, with "Geral" as 0, whereas TFormTabPreco sends
    // its grouping counted from 1. Code filters left empty are still sent, as 0.
    return QStringLiteral("P_LP=") + ObterTextoFiltroVarios(EditLivro, EditLivroDes, false) +
           " P_FORN=" + codigo("EditForn") + " P_DEPP=" + codigo("EditDepp") + " P_SECP=" + codigo("EditSecp") +
           " P_CAT=" + codigo("EditCat") + " P_SCAT=" + codigo("EditScat") + " P_FAM=" + codigo("EditFam") +
           " P_MARCA=" + codigo("EditMarca") + " P_APP=" + codigo("EditApp") + " P_ESTDISP=" +
           (Tela.Controle<QCheckBox>("checkEstDisp")->isChecked() ? "S" : "N") +
           " P_GRUPO=" + QString::number(Tela.Controle<QComboBox>("cbAgrup")->currentIndex()) +
           " P_CODREF=" + QString::number(findChild<QWidget*>("rgCodRefPro")->property("ItemIndex").toInt()) +
           " P_PROPROM=" + QString::number(Tela.Controle<QComboBox>("CbProProm")->currentIndex());
}

void TFormRelLivroPreco::bbImprimirClick()
{
    // Only the book is compulsory; blanks alone count as none.
    if (EditLivro->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione um livro"), tmInformacao);
        return;
    }
    MostrarGerenciadorImpressao(QStringLiteral("LIVRO_PRECO"), Parametros());
}

void AbrirImpressaoLivroPreco(const QLineEdit* Livro, const QLineEdit* Descricao)
{
    auto* tela = qobject_cast<TFormRelLivroPreco*>(TelaGlobal(QStringLiteral("TFormRelLivroPreco")));
    // A window already open keeps the filters set there; the caller's book isn't copied into it.
    if (tela) {
        TrazerDialogoFrente(tela);
        return;
    }
    tela = qobject_cast<TFormRelLivroPreco*>(AbrirTela(QStringLiteral("TFormRelLivroPreco")));
    if (!tela)
        return;
    tela->EditLivro->setText(Livro->text());
    // With several books the codes stand in the description, so EditLivro alone would lose them.
    if (Livro->text() == QStringLiteral("VÁRIOS"))
        tela->EditLivroDes->setText(Descricao->text());
}

} // namespace tavoren
