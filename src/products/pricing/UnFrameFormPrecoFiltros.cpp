/*
 * Builds the filter page and turns what is chosen on it into SQL conditions with bound values. The
 * constructor builds the controls from the declaration, which fills the member pointers, then
 * attaches the lookups that need more than the declaration gives, and ends by clearing the page.
 * The widgets are the sole store of the filters: CondicoesProduto, CondicoesLivro and
 * CondicoesPreco read them at the moment they are called. Codigos parses the code edits and
 * CondicaoCodigos makes a condition of the result. Every condition starts with " and " and may be
 * empty, so the statement needs a where with a condition before it.
 */
#include "UnFrameFormPrecoFiltros.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/FrameValorMinMax.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace tavoren {

namespace {

// The order is a contract: the position in this list picks the SQL expression in CondicoesPreco,
// so a list handed to that method has to follow it entry by entry. Three combos share it, and two
// of them put "Sem Filtro" in front, which moves their indexes up by one.
const QStringList kItensPreco{QStringLiteral("Preço Atual"),  QStringLiteral("Preço Futuro"),
                              QStringLiteral("Preço Ideal"),  QStringLiteral("Margem Atual"),
                              QStringLiteral("Margem Futura"), QStringLiteral("Margem Ideal")};

// Edits with .Lookup get their button and description from the declaration. Book, product,
// company, rep and client group have a plain Botao and Descricao instead, because the constructor
// creates their lookups. Controls without Em, such as EditUveDes or EditRCADes, have no member and
// are found by name, so renaming one here means changing the string in the constructor too.
const TDeclaracaoTela& DeclaracaoFrameFormPrecoFiltros()
{
    using F = TFrameFormPrecoFiltros;
    using namespace Lookups;
    static const TDeclaracaoTela d{
        Tela("FrameFormPrecoFiltros", "Filtros").Margens(4),
        Grupo("GroupBoxLP", "Livro de Preços"),
          Edit("EditLPCod", "Livro").Em(&F::EditLPCod), Botao("bbLP", "..."),
          Descricao("EditLPDes").Colunas(4).Em(&F::EditLPDes),
        Fim(), Linha(),
        Grupo("GroupBoxProduto", "Filtros de Produto"),
          Edit("EditForn", "Fornecedor").Em(&F::EditForn).Lookup(Fornecedor, "bbForn", {{"EditForDes", 4}}), Linha(),
          Edit("EditDepCod", "Departamento").Em(&F::EditDepCod)
              .Lookup(DepartamentoProduto, "bbDepP", {{"EditDepDes", 4}}), Linha(),
          Edit("EditSecpCod", "Seção").Em(&F::EditSecpCod).Lookup(SecaoDepartamento, "bbSec", {{"EditSecpDes", 4}}),
          Linha(),
          Edit("EditCatCod", "Categoria").Em(&F::EditCatCod).Lookup(CategoriaHierarquia, "bbCat", {{"EditCatDes", 4}}),
          Linha(),
          Edit("EditScatCod", "Sub-Categoria").Em(&F::EditScatCod).Lookup(SubCategoria, "bbSCat", {{"EditScatDes", 4}}),
          Linha(),
          Edit("EditFamCod", "Família").Em(&F::EditFamCod).Lookup(FamiliaComProduto, "bbFam", {{"EditFamDes", 4}}), Linha(),
          Edit("EditProCod", "Produto").Em(&F::EditProCod), Botao("bbPro", "..."),
          Descricao("EditProDes").Colunas(3).Em(&F::EditProDes), Descricao("EditUveDes"), Linha(),
          Edit("EditMarcaCod", "Marca").Em(&F::EditMarcaCod).Lookup(Marca, "bbMarca", {{"EditMarcaDes", 4}}), Linha(),
          Edit("EditAppCod", "Aplicação").Em(&F::EditAppCod).Lookup(Aplicacao, "bbApp", {{"EditAppDes", 4}}), Linha(),
          Grupo("GroupBoxPeriodoProd", "Período").Colunas(6),
            Check("CBQ", "", "Qualquer Data").Em(&F::CBQ),
            Combo("cbProd", "", "").Itens({QStringLiteral("Dt. Emissão Últ. entrada")}).Em(&F::cbProd),
            Controle<QDateEdit>("DTI_Prod").Em(&F::DTI_Prod), Controle<QDateEdit>("DTF_Prod").Em(&F::DTF_Prod),
          Fim(),
        Fim(), Linha(),
        Grupo("GroupBoxPreco", "Filtros de Preço"),
          Edit("EditUFSigla", "UF").Em(&F::EditUFSigla).Lookup(Estado, "bbUF", {{"EditUFDes", 4}}), Linha(),
          Edit("EditEmpCod", "Empresa").Em(&F::EditEmpCod), Botao("bbEmp", "..."),
          Descricao("EditEmpDes").Colunas(4).Em(&F::EditEmpDes), Linha(),
          Edit("EditRCACod", "Vendedor").Em(&F::EditRCACod), Botao("bbRCA", "..."), Descricao("EditRCADes").Colunas(4),
          Linha(),
          Edit("EditGrupoCliCod", "Grupo de Clientes").Em(&F::EditGrupoCliCod), Botao("bbGrupoCli", "..."),
          Descricao("EditGrupoCliDes").Colunas(4), Linha(),
          Grupo("GroupBoxBuscaPreco", "Busca por Preços").Colunas(3),
            Combo("cbPrecoCampo", "", "").Itens(kItensPreco).Em(&F::cbPrecoCampo),
            Controle<TFrameValorMinMax>("FrameValorMinMax1").Em(&F::FrameValorMinMax1),
          Fim(),
          Grupo("GroupBoxComparativo", "Comparativo de Preços").Colunas(3),
            Combo("cbCPA", "", "").Itens(QStringList{QStringLiteral("Sem Filtro")} + kItensPreco).Em(&F::cbCPA),
            Combo("cbCPOperador", "", "")
                .Itens({QStringLiteral("Igual"), QStringLiteral("Diferente"), QStringLiteral("Maior que:"),
                        QStringLiteral("Menor que:"), QStringLiteral("Maior ou igual a:"),
                        QStringLiteral("Menor ou igual a:")})
                .Em(&F::cbCPOperador),
            Combo("cbCPB", "", "").Itens(QStringList{QStringLiteral("Sem Filtro")} + kItensPreco).Em(&F::cbCPB),
          Fim(), Linha(),
          Grupo("GroupBoxPeriodoPreco", "Período").Colunas(6),
            Check("checkUltAltPreco", "", "Qualquer Data").Em(&F::checkUltAltPreco),
            Combo("cbAlteracaoPreco", "", "").Itens({QStringLiteral("Dt. Última alteração Prec.")})
                .Em(&F::cbAlteracaoPreco),
            Controle<QDateEdit>("DTI_Preco").Em(&F::DTI_Preco), Controle<QDateEdit>("DTF_Preco").Em(&F::DTF_Preco),
          Fim(),
        Fim(),
        Esticar(),
    };
    return d;
}

// Trims and nothing more: quotes inside the text stay. A null edit gives an empty string, which
// CondicoesLivro takes as no state chosen.
QString textoSemAspas(const QLineEdit* e)
{
    return e ? e->text().trimmed() : QString();
}

// First whole number of the edit, or 0 for none: "12,15" gives 12, "abc" gives 0. The callers
// treat 0 as "no rep" or "no group".
int codigo(const QLineEdit* e)
{
    const QList<int> c = TFrameFormPrecoFiltros::Codigos(e, nullptr);
    return c.isEmpty() ? 0 : c.first();
}

} // namespace

TFrameFormPrecoFiltros::TFrameFormPrecoFiltros(QWidget* parent) : QWidget(parent), Tela(this)
{
    setObjectName("FrameFormPrecoFiltros");
    auto* area = new QWidget(this);
    // Has to come before everything below: until the declaration is built, the edits, combos and
    // dates used by the rest of the constructor are null pointers.
    Tela.Construir(area, DeclaracaoFrameFormPrecoFiltros(), {});
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(area);

    // All four dates start on the server's current date, so a period that is switched on without
    // touching them covers today. LimparFiltros leaves the dates alone; it just turns the periods
    // off.
    const QDate hoje = ObterDataHoraServidor().date();
    for (QDateEdit* d : {DTI_Prod, DTF_Prod, DTI_Preco, DTF_Preco}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setDate(hoje);
    }
    auto botao = [this](const char* nome) { return Tela.Controle<QAbstractButton>(QString::fromLatin1(nome)); };
    // Books, products and companies may be chosen several at a time ("VÁRIOS" and the codes in the description).
    auto* livro = new TCriadorLookup(EditLPCod, {EditLPDes}, botao("bbLP"), Lookups::LivroPrecoClientes);
    livro->EscolhaMultipla = true;
    // Given as a function so that the rep and the group are read when the values are asked for,
    // not once at construction. The order, rep and then group with 0 for none, is the one
    // CondicoesLivro binds to the same lookup's condition.
    livro->ValoresTela = [this] { return QVariantList{codigo(EditRCACod), codigo(EditGrupoCliCod)}; };
    // Products stocked for sale in the logged-in company, with their stock packaging.
    (new TCriadorLookup(EditProCod, {EditProDes, Tela.Controle<QLineEdit>(QStringLiteral("EditUveDes"))},
                        botao("bbPro"), Lookups::ProdutoVendaEmpresa))
        ->EscolhaMultipla = true;
    (new TCriadorLookup(EditEmpCod, {EditEmpDes}, botao("bbEmp"), Lookups::Empresa))->EscolhaMultipla = true;
    auto* rcaDes = Tela.Controle<QLineEdit>("EditRCADes");
    auto* grupoDes = Tela.Controle<QLineEdit>("EditGrupoCliDes");
    new TCriadorLookup(EditRCACod, {rcaDes}, botao("bbRCA"), Lookups::Vendedor);
    new TCriadorLookup(EditGrupoCliCod, {grupoDes}, botao("bbGrupoCli"), Lookups::GrupoCliente);
    // A rep or client group taken restricts the books: they are chosen again under it.
    for (QLineEdit* descricao : {rcaDes, grupoDes})
        connect(descricao, &QLineEdit::textChanged, this, [this](const QString& texto) {
            // Listens to the description, not the code, and reacts just when text arrives.
            // Emptying the rep or group therefore keeps the chosen books, and LimparFiltros can
            // clear these fields without setting this off.
            if (!texto.isEmpty()) {
                EditLPCod->clear();
                EditLPDes->clear();
            }
        });
    // Comes last because it touches nearly every control and needs the two "Qualquer Data" boxes
    // checked, so that a new page filters by no period.
    LimparFiltros();
}

// Puts the page back to "no filter". The second loop empties the descriptions of the several-rows
// choices as well as the stock packaging: for book, product and company the description holds the
// chosen codes, and Codigos reads it together with the code edit.
void TFrameFormPrecoFiltros::LimparFiltros()
{
    for (QLineEdit* e : {EditForn, EditFamCod, EditDepCod, EditSecpCod, EditCatCod, EditScatCod, EditProCod,
                         EditMarcaCod, EditUFSigla, EditLPCod, EditEmpCod, EditRCACod, EditGrupoCliCod, EditAppCod,
                         FrameValorMinMax1->EditVlIni, FrameValorMinMax1->EditVlFim})
        e->clear();
    for (QLineEdit* e : {EditLPDes, EditProDes, EditEmpDes, Tela.Controle<QLineEdit>(QStringLiteral("EditUveDes"))})
        e->clear();
    // Checked means any date, which is what keeps both period conditions out of the statements.
    CBQ->setChecked(true);
    checkUltAltPreco->setChecked(true);
    // Index 0 is "Sem Filtro" in cbCPA and cbCPB, which turns the comparison off. For cbProd and
    // cbAlteracaoPreco it is the sole entry, and the period conditions require that index.
    for (QComboBox* c : {FrameValorMinMax1->cbFlag, cbPrecoCampo, cbCPOperador, cbCPA, cbCPB, cbProd, cbAlteracaoPreco})
        c->setCurrentIndex(0);
}

// Qt disables the children along with a widget, so three group boxes cover the whole page. The
// values stay in the controls, and the Condicoes methods still read them while the page is
// disabled.
void TFrameFormPrecoFiltros::HabilitarFiltros(bool Habilitado)
{
    for (const char* g : {"GroupBoxLP", "GroupBoxProduto", "GroupBoxPreco"})
        Tela.Controle<QWidget>(QString::fromLatin1(g))->setEnabled(Habilitado);
}

QList<int> TFrameFormPrecoFiltros::Codigos(const QLineEdit* Codigo, const QLineEdit* Lista)
{
    QList<int> codigos;
    if (!Codigo)
        return codigos;
    // With Lista the text comes from the pair, which covers a choice of several rows; without it,
    // from the edit alone. The casts are there because ObterTextoFiltroVarios takes non-const
    // pointers while the callers here are const methods.
    const QString texto = Lista ? ObterTextoFiltroVarios(const_cast<QLineEdit*>(Codigo), const_cast<QLineEdit*>(Lista), false)
                                : Codigo->text();
    // Parts that are no whole number, or too large for an int, are dropped: "12, x,15" gives 12
    // and 15. Duplicates stay, which does no harm in an any(...) test. If nothing is left the list
    // is empty, and CondicaoCodigos then adds no condition.
    for (const QString& parte : texto.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = parte.trimmed().toInt(&ok);
        if (ok)
            codigos << n;
    }
    return codigos;
}

TTrechoSQL TFrameFormPrecoFiltros::CondicaoCodigos(const QString& Coluna, const QList<int>& Codigos)
{
    // No codes means no restriction. Going on would bind "{}", and = any over an empty array
    // matches no row at all.
    if (Codigos.isEmpty())
        return {};
    QStringList textos;
    for (int c : Codigos)
        textos << QString::number(c);
    // The codes travel as one text value in array form, 12 and 15 as "{12,15}", so the statement
    // has one placeholder however many codes there are. A column name cannot be bound, hence its
    // check by ExigirIdentificadorSQL before it enters the text.
    return TTrechoSQL(QStringLiteral(" and ") + ExigirIdentificadorSQL(Coluna) + QStringLiteral(" = any(cast(:0 as integer[]))"),
                      {QStringLiteral("{") + textos.join(u',') + QStringLiteral("}")});
}

// The statement must offer these columns under exactly these unqualified names. The supplier
// column is the exception and is named by the caller. Each piece numbers its placeholders from :0
// and is joined through TTrechoSQL, so the texts must not be glued together by hand without their
// values.
TTrechoSQL TFrameFormPrecoFiltros::CondicoesProduto(const QString& ColunaFornecedor) const
{
    TTrechoSQL t;
    t += CondicaoCodigos(QStringLiteral("procod"), Codigos(EditProCod, EditProDes));
    t += CondicaoCodigos(QStringLiteral("profamcod"), Codigos(EditFamCod, nullptr));
    t += CondicaoCodigos(QStringLiteral("proscatcod"), Codigos(EditScatCod, nullptr));
    t += CondicaoCodigos(QStringLiteral("procatcod"), Codigos(EditCatCod, nullptr));
    t += CondicaoCodigos(QStringLiteral("prosecpcod"), Codigos(EditSecpCod, nullptr));
    t += CondicaoCodigos(QStringLiteral("prodeppcod"), Codigos(EditDepCod, nullptr));
    t += CondicaoCodigos(QStringLiteral("promarcascod"), Codigos(EditMarcaCod, nullptr));
    t += CondicaoCodigos(QStringLiteral("estappcod"), Codigos(EditAppCod, nullptr));
    t += CondicaoCodigos(ColunaFornecedor, Codigos(EditForn, nullptr));
    // The cast drops the time of day and between includes both ends, so an entry at 18:00 on the
    // last day still counts.
    if (!CBQ->isChecked() && cbProd->currentIndex() == 0)
        t += TTrechoSQL(QStringLiteral(" and cast(estdtultentr as date) between :0 and :1"),
                        {DTI_Prod->date(), DTF_Prod->date()});
    t += CondicaoCodigos(QStringLiteral("estempparcod"), Codigos(EditEmpCod, EditEmpDes));
    return t;
}

TTrechoSQL TFrameFormPrecoFiltros::CondicoesLivro() const
{
    TTrechoSQL t;
    if (const QString uf = textoSemAspas(EditUFSigla); !uf.isEmpty())
        t += TTrechoSQL(QStringLiteral(" and lpuf = :0"), {uf});
    t += CondicaoCodigos(QStringLiteral("lpcod"), Codigos(EditLPCod, EditLPDes));
    const int rca = codigo(EditRCACod);
    const int grupo = codigo(EditGrupoCliCod);
    // Either one is enough. The condition text is the book lookup's own, so the page and the
    // lookup restrict books alike; it takes both values in this order, and rep 7 without a group
    // binds 7 and 0.
    if (rca > 0 || grupo > 0)
        t += TTrechoSQL(QStringLiteral(" and ") + QString::fromUtf8(Lookups::LivroPrecoClientes.Definicao().Condicao),
                        {rca, grupo});
    return t;
}

TTrechoSQL TFrameFormPrecoFiltros::CondicoesPreco(const QStringList& Expressoes) const
{
    TTrechoSQL t;
    // A price that was never changed has no change time, so the time it was registered stands in
    // for it.
    if (!checkUltAltPreco->isChecked() && cbAlteracaoPreco->currentIndex() == 0)
        t += TTrechoSQL(QStringLiteral(" and cast(coalesce(precoalthorario, precocadhorario) as date) between :0 and :1"),
                        {DTI_Preco->date(), DTF_Preco->date()});
    const TFrameValorMinMax* v = FrameValorMinMax1;
    // This combo has no "Sem Filtro", so its index is used as it is, and an index outside the list
    // gives an empty text that skips the filter. What switches the filter on is a filled value
    // range.
    const QString e = Expressoes.value(cbPrecoCampo->currentIndex());
    if (v->Preenchido() && !e.isEmpty()) {
        const double ini = ConverterTextoNumero(v->EditVlIni->text());
        const double fim = ConverterTextoNumero(v->EditVlFim->text());
        // Flags 0 and 1 both take their limit from the first edit, as a minimum or as a maximum.
        // The second edit counts just for the range: 10 and 20 give "between 10 and 20", ends
        // included.
        switch (v->cbFlag->currentIndex()) {
        case 0: t += TTrechoSQL(QStringLiteral(" and ") + e + QStringLiteral(" >= :0"), {ini}); break;
        case 1: t += TTrechoSQL(QStringLiteral(" and ") + e + QStringLiteral(" <= :0"), {ini}); break;
        default: t += TTrechoSQL(QStringLiteral(" and ") + e + QStringLiteral(" between :0 and :1"), {ini, fim}); break;
        }
    }
    // Both sides must be chosen. The -1 undoes the shift made by "Sem Filtro": with
    // ExpressoesPrecoFiltro, "Preço Atual" (1), "Maior que:" (2) and "Preço Ideal" (3) give " and
    // precovlvendaatual > filtro_vlvendaideal". The operators stand in the order of the items of
    // cbCPOperador, and the clamp turns an index of -1 into " = ".
    if (cbCPA->currentIndex() > 0 && cbCPB->currentIndex() > 0) {
        static const char* const kOperadores[] = {" = ", " <> ", " > ", " < ", " >= ", " <= "};
        t += QStringLiteral(" and ") + Expressoes.value(cbCPA->currentIndex() - 1) +
             QLatin1String(kOperadores[std::clamp(cbCPOperador->currentIndex(), 0, 5)]) +
             Expressoes.value(cbCPB->currentIndex() - 1);
    }
    return t;
}

} // namespace tavoren
