/*
 * Composes and runs the price quotation of one book for one sales channel. The constructor builds
 * the controls, then the grid search that depends on them; bbSelClick picks the channel's table,
 * writes one select item per price column of the book, adds the filters and hands the statement to
 * Busca, which runs it on QueryLoc. The grid columns are then rebuilt, because their number and
 * titles follow the book. Export works on that same QueryLoc.
 */
#include "UnFormLLP.h"

#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/search/BuscaIncrementalGrade.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/ProdutoEmbalagem.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "products/policies/UnTabelasPrecoCanal.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>

namespace tavoren {

namespace {

// Used both as the selected "des" and as the left side of the search condition, so the text
// searched is the text shown.
const char* const kDescricao = "cast(segdes||' '||marcasdes||' '||ssegdes as varchar(254))";

struct TColunaLista {
    const char* campo;
    const char* titulo;
    int largura;
};
// Each campo has to match a column or alias of the select in bbSelClick; the price columns, which
// vary by book, are added after these.
const TColunaLista kColunas[] = {{"procod", "Produto", 60},      {"proref", "Referencia", 80},
                                 {"des", "Descrição", 350},       {"uveun", "UN", 35},
                                 {"qtde", "Estoque", 70},         {"reservada", "Est.Res.", 70},
                                 {"bloqueada", "Est.Bloq.", 70},  {"qtdedisp", "Est. Disp.", 70}};

} // namespace

TFormLLP::TFormLLP(QWidget* parent) : TFormBase(parent), DsLoc(&QueryLoc, false), Tela(this)
{
    setObjectName("FormLLP");
    setWindowTitle(QStringLiteral("Cotação de Preço"));
    QueryLoc.Name = QStringLiteral("QueryLoc");
    Tela.Construir(AreaCliente(), DeclaracaoFormLLP(), {{"loc", &DsLoc}});
    EditLPDes = Tela.Controle<QLineEdit>(QStringLiteral("EditLPDes"));
    // The option button exists only once Construir has run. Together with the next line this makes
    // the first choice telemarketing for taxpayers.
    findChild<QAbstractButton*>(QStringLiteral("RgCanal_0"))->setChecked(true);
    checkContribuinte->setChecked(true);
    DBGridB->SetReadOnly(true);
    // A new product code forgets the packaging and the description of the last one.
    connect(EditProCod, &QLineEdit::textEdited, this, [this] {
        // textEdited fires for typing and not for setText, so a code filled in by the program does
        // not wipe the packaging set with it.
        Edit1->clear();
        EditProDes->clear();
    });
    // Created after Construir, which fills in DBGridB.
    Busca = new TBuscaIncrementalGrade(DBGridB, QueryLoc, StatusBar1,
                                       {.EspacosCuringa = false, .EntrarSelecionaColuna = true});
}

void TFormLLP::FormShow()
{
    // The form can be shown more than once; the test for " - [" keeps the login from being
    // appended again. Login "caixa1" gives "Cotação de Preço - [CAIXA1]".
    TFormBase::FormShow();
    if (!windowTitle().contains(QLatin1String(" - [")))
        setWindowTitle(windowTitle() + QStringLiteral(" - [") + Sessao().Login.toUpper() + u']');
}

QString TFormLLP::TabelaCanal() const
{
    // The order has to follow the items of RgCanal in the screen declaration. No selection (-1) is
    // clamped to 0, telemarketing. Item 1 with Contribuinte unchecked asks for "BL" with the
    // non-taxpayer flag, which is tp_bl_ncontr.
    static const char* const kCanais[] = {"TL", "BL", "AV"};
    const int canal = std::clamp(RgCanal->property("ItemIndex").toInt(), 0, 2);
    return TabelaPrecoCanal(QString::fromLatin1(kCanais[canal]), !checkContribuinte->isChecked());
}

void TFormLLP::bbSelClick()
{
    // Empty or non-numeric text converts to 0, so it is refused here along with a missing book.
    const int livro = EditLP->text().trimmed().toInt();
    if (livro <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o livro de preço"), tmInformacao);
        return;
    }
    // A table name cannot be bound as a value and ends up in the statement's text, hence the check
    // before anything is composed.
    const QString tabela = TabelaCanal();
    if (!TabelaPrecoCanalValida(tabela))
        return;

    // One select item per column of the book, "v1", "v2" ..., where the channel's table has the column.
    TQuery colunas(QStringLiteral("select clpdes,lpclpclpcod from lpclp join clp on lpclpclpcod=clpcod and "
                                  "lpclplpcod=:0 order by clpqtdedias"));
    colunas.Open(livro);
    QStringList precos, titulos;
    for (colunas.First(); !colunas.Eof(); colunas.Next()) {
        // A column missing from the channel's table still yields a null item, so the numbering
        // stays in step with the titles. The alias uses titulos.size() before the title is
        // appended: the first column is v1, the second v2.
        const QString coluna = ObterColunaPrecoTabela(tabela, colunas.Fields(1).AsInteger());
        precos << QStringLiteral(", %1 as v%2")
                      .arg(coluna.isEmpty() ? QStringLiteral("cast(null as numeric)")
                                            : QStringLiteral("round(t.") + coluna + QStringLiteral(", 2)"))
                      .arg(titulos.size() + 1);
        titulos << colunas.Fields(0).AsString();
    }

    // Stores a value and returns its placeholder, so the numbers follow the order of the calls.
    // With a supplier and a product typed, the company is :p1, the supplier :p2, the book :p3 and
    // the product :p4; without the supplier the book becomes :p2. The name :0 stays free for the
    // search text.
    QVariantList valores;
    const auto valor = [&valores](const QVariant& v) {
        valores << v;
        return QStringLiteral(":p%1").arg(valores.size());
    };
    const QString empresa = valor(Sessao().Empresa);
    // Only qtdedisp is converted to packagings; the other quantities stay as stored. With 130 in
    // stock, 10 reserved, nothing blocked, pending or diverging, and uvemult 12, it shows 120 / 12
    // = 10.
    QString sql = QStringLiteral("select procod, proref, ") + QLatin1String(kDescricao) +
                  QStringLiteral(" as des, uveun, estqtde as qtde, estqtderes as reservada, estqtdebloq as "
                                 "bloqueada, ((estqtde - estqtderes - estqtdebloq - estqtdepend - estqtdediverg)"
                                 "/uvemult) as qtdedisp") +
                  precos.join(QString()) +
                  QStringLiteral(" from pro join est on estdisplp = 'S' and estprocod = procod and estempparcod = ") +
                  empresa +
                  QStringLiteral(" join seg on segcod = prosegcod join marcas on marcascod = promarcascod "
                                 "join uve on uveprocod = procod and uvecom = 'S' and uvediv > 0 and "
                                 "uveestempparcod = ") +
                  empresa + QStringLiteral(" join sseg on ssegcod = uvessegcod");
    // The supplier may be linked to the product in fpe or in fae. The union drops duplicates, so a
    // product found in both does not appear twice.
    if (const int fornecedor = EditFornCod->text().trimmed().toInt(); fornecedor > 0) {
        const QString f = valor(fornecedor);
        sql += QStringLiteral(" join (select fpeprocod as fprocod from fpe where fpeforparcod = ") + f +
               QStringLiteral(" union select faeprocod from fae where faeforparcod = ") + f +
               QStringLiteral(") fornecidos on fprocod = procod");
    }
    // The closing "where true" lets each optional filter below be appended as " and ...", whether
    // or not another came before it.
    sql += QStringLiteral(" join tabelas_preco on tp_lp_codigo = ") + valor(livro) +
           QStringLiteral(" and tp_pro_codigo = procod and tp_disp = 'S' join ") + ExigirIdentificadorSQL(tabela) +
           QStringLiteral(" t on t.tp_cl_lpcod = tp_lp_codigo and t.tp_cl_procod = procod and t.tp_cl_ssegcod = "
                          "ssegcod where true");
    if (const int produto = EditProCod->text().trimmed().toInt(); produto > 0) {
        sql += QStringLiteral(" and procod = ") + valor(produto);
        // A packaging narrows the list only within a typed product; alone it is ignored.
        if (const int embalagem = Edit1->text().trimmed().toInt(); embalagem > 0)
            sql += QStringLiteral(" and ssegcod = ") + valor(embalagem);
    }
    // The last condition is the one the grid's search rewrites.
    sql += QStringLiteral(" and ") + QLatin1String(kDescricao) +
           QStringLiteral(" like :0 order by segdes, marcasdes, uveseq limit 100");

    Busca->Abrir(sql, valores);

    // Another book may have fewer price columns or other titles, so the columns of the previous
    // selection are dropped first.
    DBGridB->LimparColunas();
    for (const TColunaLista& c : kColunas)
        DBGridB->AdicionarColuna(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
    // titulos[n] belongs to the alias v(n+1) given in the select.
    for (int n = 0; n < titulos.size(); ++n)
        DBGridB->AdicionarColuna(QStringLiteral("v%1").arg(n + 1), titulos[n], 60)->SetDinheiro(true);
    DBGridB->Atualizar();
    Busca->SelecionarColuna(0);
}

void TFormLLP::ToolButton1Click()
{
    // The file name carries the database server's time down to the second, which keeps successive
    // exports apart.
    MostrarExportacaoArquivo(QueryLoc, ObterPastaDesktop() + QStringLiteral("\\Cotação de Preço ")
                                           + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

void TFormLLP::tbSairClick()
{
    close();
}

void TFormLLP::EditProCodExit()
{
    // Only a code changed by the user is validated. Clearing the flag before the check means that
    // leaving the field again without typing does not repeat it.
    if (!EditProCod->isModified())
        return;
    EditProCod->setModified(false);
    ValidarProdutoEmbalagem(EditProCod, Edit1, QStringLiteral("Pro."), Lookups::EmbalagemVendaEmpresa.Listagem(),
                            {EditProDes});
}

void TFormLLP::bbProClick()
{
    // Searches the same listing that EditProCodExit validates against, so picked and typed codes
    // follow one rule.
    MostrarPesquisa(nullptr, {EditProCod, Edit1}, {EditProDes}, Lookups::EmbalagemVendaEmpresa.Listagem(), false,
                    true, true);
}

} // namespace tavoren
