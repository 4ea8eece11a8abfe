// The product registers: for each, the declaration of its components, one line each (docs/screens.md); what it
// checks and what refuses its deletion is its model's (UnModelosProduto.cpp).

#include "UnCadastrosProduto.h"

#include "UnModelosProduto.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/MotivoSemDigitacao.h"

#include <QLineEdit>

namespace tavoren {

namespace {

using namespace Lookups;

// Descriptions are typed in upper case, with the focus colours.
void Maiusculas(QWidget* w)
{
    TCompCtrl::Create(w)->FiltrarMaiuscula();
}

// Gives each model type a plain function with the signature of TCadastroProduto::Modelo, so that
// the table can hold Criar<ModeloMarcas> as a pointer. The caller receives ownership of the model.
template <class M> std::unique_ptr<ModeloBase> Criar(TDataSource* Fonte)
{
    return std::make_unique<M>(Fonte);
}

// The table stores this function and not its result: the declaration is built when the first
// brands screen is made, and later screens share the same constant object. The other declarations
// below work the same way.
const TDeclaracaoTela& DeclaracaoFormMarcas()
{
    // marcascod is declared as data without an input component, because its value is drawn from
    // the sequence that ModeloMarcas names.
    static const TDeclaracaoTela t{
        Tela("FormMarcas", "Manutenção de Marcas").Dimensoes(520, 220),
        Dado("marcascod").TituloCampo("Código").Exibicao("0000"),
        Campo("DBEdit1", "marcasdes", "Descrição").Tamanho(40).Colunas(3).Ajuste(Maiusculas),
    };
    return t;
}

const TDeclaracaoTela& DeclaracaoFormAgrup()
{
    // All five inputs are required. The bar code is the one without Maiusculas, so it keeps the
    // case in which it was typed.
    static const TDeclaracaoTela t{
        Tela("FormAgrup", "Cadastro de Agrupamento").Dimensoes(560, 340),
        Dado("agr_id").TituloCampo("Código").Exibicao("0000"),
        Campo("DBEdit1", "agr_prodes", "Descrição").Tamanho(254).Obrigatorio().Colunas(3).Ajuste(Maiusculas), Linha(),
        Campo("DBEdit4", "agr_ref", "Referência").Tamanho(254).Obrigatorio().TituloCampo("Referencia").Colunas(3)
            .Ajuste(Maiusculas), Linha(),
        Campo("DBEdit3", "agr_un", "Unidade").Tamanho(6).Obrigatorio().TituloCampo("UN").LarguraMaxima(80)
            .Ajuste(Maiusculas), Linha(),
        Campo("DBEdit2", "agr_embalagem", "Embalagem").Tamanho(254).Obrigatorio().Colunas(3).Ajuste(Maiusculas),
        Linha(),
        // Required by the table: without it no grouping could be saved.
        Campo("DBEditCodBarras", "agr_cod_barras", "Cod. Barras").Tamanho(254).Obrigatorio().Colunas(2),
    };
    return t;
}

const TDeclaracaoTela& DeclaracaoFormFam()
{
    static const TDeclaracaoTela t{
        Tela("FormFam", "Família de Aplicações de Produtos").Dimensoes(520, 220),
        Dado("famcod").TituloCampo("Código").Exibicao("0000"),
        Campo("DBEdit1", "famdes", "Descrição").Tamanho(40).Colunas(3).Ajuste(Maiusculas),
    };
    return t;
}

// Here the key itself is an input, since ModeloUnidade names no sequence. Packagings refer to a
// unit by this text (uve.uveun), so the abbreviation is data that other rows depend on.
const TDeclaracaoTela& DeclaracaoFormUnidade()
{
    static const TDeclaracaoTela t{
        Tela("FormUnidade", "Manutenção de Unidades").Dimensoes(520, 240),
        Campo("DBEdit2", "uncod", "Sigla").Tamanho(2).Fixo().Obrigatorio().LarguraMaxima(60).Ajuste(Maiusculas),
        Linha(),
        Campo("DBEdit1", "undes", "Descrição").Tamanho(40).Obrigatorio().Colunas(3).Ajuste(Maiusculas),
    };
    return t;
}

const TDeclaracaoTela& DeclaracaoFormDepP()
{
    // Top of the hierarchy: a department refers to no parent, so there is no lookup here.
    static const TDeclaracaoTela t{
        Tela("FormDepP", "Manutenção de Departamentos de Produtos").Dimensoes(520, 220),
        Dado("deppcod").TituloCampo("Sequência").Exibicao("0000"),
        Campo("DBEdit3", "deppdes", "Descrição").Tamanho(254).Colunas(3).Ajuste(Maiusculas),
    };
    return t;
}

const TDeclaracaoTela& DeclaracaoFormSecP()
{
    // Only the department's code is a field of the section; EditDepPDes merely shows the
    // description that the lookup finds. SpeedButton3 opens the department register, for a
    // department that has yet to be entered.
    static const TDeclaracaoTela t{
        Tela("FormSecP", "Manutenção de Seções de Produtos").Dimensoes(620, 240),
        Dado("secpcod").TituloCampo("Código").Exibicao("0000"),
        Campo("DBEdit1", "secpdes", "Descrição").Tamanho(254).Obrigatorio().Colunas(4).Ajuste(Maiusculas), Linha(),
        Campo("DBeditDepCod", "secpdeppcod", "Departamento").Obrigatorio().LarguraMaxima(80)
            .Lookup(DepartamentoProduto, "bbdepP", {{"EditDepPDes", 2}}).MarcaBotoes("edicao")
            .Cadastro("SpeedButton3", AcaoAbrirMenuForm("formdepp")),
    };
    return t;
}

const TDeclaracaoTela& DeclaracaoFormCat()
{
    // One lookup fills two descriptions, the section's and its department's, while catsecpcod is
    // the sole reference stored. The cast in the adjustment needs DBEdit2 to be a QLineEdit; its
    // limit of 6 characters allows codes up to 999999. TFormCat finds this component by the name
    // DBEdit2, so both places must agree.
    static const TDeclaracaoTela t{
        Tela("FormCat", "Manutenção de Categorias").Dimensoes(880, 240),
        Dado("catcod").TituloCampo("Código").Exibicao("0000"),
        Campo("DBEdit2", "catsecpcod", "Seção").Obrigatorio().LarguraMaxima(80)
            .Ajuste([](QWidget* w) { static_cast<QLineEdit*>(w)->setMaxLength(6); })
            .Lookup(SecaoDepartamento, "bbSecP", {{"EditSecPDes", 2}, {"EditDepPDes", 2}}).MarcaBotoes("edicao")
            .Cadastro("SpeedButton3", AcaoAbrirMenuForm("formsecp")),
        Linha(),
        Campo("DBEdit3", "catdes", "Descrição").Tamanho(254).Obrigatorio().Colunas(6).Ajuste(Maiusculas),
    };
    return t;
}

// While inserting, the section is taken from its list only.
class TFormCat : public TFormBaseCadastro {
public:
    using TFormBaseCadastro::TFormBaseCadastro;

    // Runs on every state change and passes the condition as a value, so that the same call blocks
    // typing on insertion and lifts the block in any other state. The code of an existing category
    // can therefore still be typed while it is altered.
    void DsCadastroStateChange(TDataSource& Sender) override
    {
        // The base goes first, so that what it sets for the new state does not override the typing
        // rule below.
        TFormBaseCadastro::DsCadastroStateChange(Sender);
        DefinirSemDigitacao(Componentes.Controle<QLineEdit>(QStringLiteral("DBEdit2")),
                            QueryCadastro.State() == TDataSetState::dsInsert,
                            QStringLiteral("A seção de uma categoria nova é escolhida na sua lista (o botão ao lado ou "
                                           "a barra de espaço)."));
    }
};

const TDeclaracaoTela& DeclaracaoFormSCat()
{
    // The category alone is stored; section and department follow from it, and the lookup shows
    // all three descriptions. SpeedButton1 opens the category register.
    static const TDeclaracaoTela t{
        Tela("FormSCat", "Manutenção de SubCategorias").Dimensoes(1000, 240),
        Dado("scatcod").TituloCampo("Código").Exibicao("0000"),
        Campo("DBEdit2", "scatcatcod", "Categoria").LarguraMaxima(80)
            .Lookup(CategoriaHierarquia, "bbCat", {{"EditCatDes", 2}, {"EditDepPDes", 2}, {"EditSecPDes", 2}})
            .MarcaBotoes("edicao").Cadastro("SpeedButton1", AcaoAbrirMenuForm("formcat")),
        Linha(),
        Campo("DBEdit3", "scatdes", "Descrição").Tamanho(254).TituloCampo("Descricao").Colunas(4).Ajuste(Maiusculas),
    };
    return t;
}

} // namespace

// The table that drives this unit: a new register needs a declaration, a model and one entry here,
// and both functions below pick it up. It is built once, so references to its entries stay valid
// while the program runs.
const std::vector<TCadastroProduto>& CadastrosProduto()
{
    // After the uses, the values are positional: refusal after the question, copy button, screen
    // factory, help. Values left out keep the struct's defaults, so TFormFam gets false, false,
    // the base screen and help 38, while TFormSCat changes only the first. A member inserted in
    // the middle of TCadastroProduto would shift these values. In the statements, :0 is the key of
    // the record to be deleted, and limit 1 is enough because a single row proves the use.
    static const std::vector<TCadastroProduto> cadastros{
        {"TFormMarcas", "MARCAS", DeclaracaoFormMarcas, Criar<ModeloMarcas>,
         {{"select procod from pro where promarcascod=:0 limit 1",
           "Exclusão Rejeitada. Marca está sendo utilizada em Produtos!", "pro"}},
         true, false, nullptr, 63},
        {"TFormAgrup", "AGRUPAMENTO", DeclaracaoFormAgrup, Criar<ModeloAgrup>,
         {{"select est_agrupamento from est where est_agrupamento= :0 limit 1",
           "Exclusão Rejeitada. Aplicação está sendo utilizada em Produto!", "est"}},
         true, false, nullptr, kSemAjuda},
        {"TFormFam", "FAMÍLIA DE PRODUTOS", DeclaracaoFormFam, Criar<ModeloFam>,
         {{"select profamcod from pro where profamcod= :0 limit 1",
           "Exclusão Rejeitada. Família está sendo utilizada em Produto!", "pro"}}},
        {"TFormUnidade", "UNIDADES", DeclaracaoFormUnidade, Criar<ModeloUnidade>,
         {{"select uveun from uve where uveun = :0 limit 1",
           "Exclusão Rejeitada. Unidade está sendo utilizada em Embalagem de Produto!", "uve"}},
         false, false, nullptr, kSemAjuda},
        // Only the foreign keys know the products under a department, section or category.
        {"TFormDepP", "DEPARTAMENTOS", DeclaracaoFormDepP, Criar<ModeloDepp>,
         {{"select secpdeppcod from secp where secpdeppcod= :0 limit 1",
           "Exclusão Rejeitada. Departamento está sendo utilizado em Seções do Produto!", "secp"},
          {"", "Exclusão Rejeitada. Departamento está sendo utilizado em Produtos!", "pro"}},
         true, true},
        {"TFormSecP", "SEÇÃO DE PRODUTO [14.11.02.1]", DeclaracaoFormSecP, Criar<ModeloSecp>,
         {{"select catsecpcod from cat where catsecpcod= :0 limit 1",
           "Exclusão Rejeitada. Seção do Produto está sendo utilizada em Categorias!", "cat"},
          {"", "Exclusão Rejeitada. Seção do Produto está sendo utilizada em Produtos!", "pro"}}},
        {"TFormCat", "CATEGORIA DE PRODUTO", DeclaracaoFormCat, Criar<ModeloCat>,
         {{"select scatcatcod from scat where scatcatcod= :0 limit 1",
           "Exclusão Rejeitada. Categoria está sendo utilizada em Sub-Categoria!", "scat"},
          {"select fcrcatcod from fcr where fcrcatcod= :0 limit 1",
           "Exclusão Rejeitada. Categoria está sendo utilizada em Fornecedor!", "fcr"},
          {"", "Exclusão Rejeitada. Categoria está sendo utilizada em Produtos!", "pro"}},
         false, false,
         [](const TDeclaracaoTela& d, const QString& t) -> TFormBaseCadastro* { return new TFormCat(d, t); }},
        {"TFormSCat", "SUB-CATEGORIA DE PRODUTO", DeclaracaoFormSCat, Criar<ModeloSCat>,
         {{"select proscatcod from pro where proscatcod= :0 limit 1",
           "Exclusão Rejeitada. SubCategoria está sendo utilizada em Segmentos!", "pro"}},
         true},
    };
    return cadastros;
}

// Builds the screen from its table entry: screen first, then model, then the uses that refuse a
// deletion, then the buttons. The screen is created without a parent and handed to the caller.
TFormBaseCadastro* CriarCadastroProduto(const QString& Classe)
{
    for (const TCadastroProduto& c : CadastrosProduto()) {
        // The comparison is exact, case included: "tformcat" finds nothing.
        if (Classe != QLatin1String(c.Classe))
            continue;
        // The headings hold accented letters in UTF-8 ("FAMÍLIA DE PRODUTOS"); read as Latin-1
        // they would come out garbled.
        const QString titulo = QString::fromUtf8(c.Titulo);
        // Of the current entries, only TFormCat brings a factory; the others are the base class
        // shaped by their declaration.
        TFormBaseCadastro* f = c.Tela ? c.Tela(c.Declaracao(), titulo) : new TFormBaseCadastro(c.Declaracao(), titulo);
        // The model is tied to the screen's own data source, so the screen has to exist before it.
        // Its ownership passes to the screen.
        f->DefinirModelo(c.Modelo(&f->DsCadastro));
        // Uses are added in table order. For a category that is sub-categories, then suppliers,
        // then products, the last with no statement of its own.
        for (const TUsoCadastro& uso : c.Usos)
            f->ProtegerExclusao(QString::fromUtf8(uso.SQL), QString::fromUtf8(uso.Mensagem),
                                QString::fromUtf8(uso.Tabela));
        f->RecusaAposPergunta = c.RecusaAposPergunta;
        f->MostrarBotaoCopiar(c.Duplicar);
        DefinirAjudaBotao(f, c.Ajuda);
        return f;
    }
    // Reached when no entry has the class; callers must be ready for the null pointer.
    return nullptr;
}

// Only records how to make each screen. Nothing is built until the opener calls the function,
// which then searches the table again by name.
void InstalarCadastrosProduto()
{
    for (const TCadastroProduto& c : CadastrosProduto()) {
        const QString classe = QString::fromLatin1(c.Classe);
        // The name is captured by value, because the function outlives this loop and a reference
        // to classe would dangle.
        RegistrarClasseTela(classe, [classe] { return CriarCadastroProduto(classe); });
    }
}

} // namespace tavoren
