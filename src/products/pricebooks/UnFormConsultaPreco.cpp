/*
 * Lists the prices of one price book, narrowed by optional filters, and exports the result.
 * bbSelClick grows the SQL text and a list of values side by side, then binds the values by number
 * once the text is set. Column titles are given after the query opens. The export works on the
 * same query, so it follows the last search made.
 */
#include "UnFormConsultaPreco.h"

#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "products/pricing/UnFormPrecoSimulacao.h"
#include "framework/search/UnCriadorLookUpDepartamentalizacao.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tavoren {

TFormConsultaPreco::TFormConsultaPreco(QWidget* parent) : TFormBase(parent), DsContacao(&QContacao, false), Tela(this)
{
    setObjectName("FormConsultaPreco");
    setWindowTitle(QStringLiteral("Cotação de Preço"));
    QContacao.Name = QStringLiteral("QContacao");
    Tela.Construir(AreaCliente(), DeclaracaoFormConsultaPreco(), {{"cotacao", &DsContacao}});
    Tela.Controle<QWidget>(QStringLiteral("Edit1"))->hide();
    const auto nivel = [this](const char* codigo, const char* descricao, const char* botao) {
        return TCriadorLookUpDepartamentalizacao::TNivel{Tela.Controle<QLineEdit>(QLatin1String(codigo)),
                                                         Tela.Controle<QLineEdit>(QLatin1String(descricao)),
                                                         Tela.Controle<QAbstractButton>(QLatin1String(botao))};
    };
    // The levels go from the widest to the narrowest: department, section, category, subcategory.
    // Each is a code field, a description field and a search button.
    m_hierarquia = new TCriadorLookUpDepartamentalizacao(nivel("EditDep", "EditDepDes", "bbDep"),
                                                         nivel("EditSec", "EditSecpDes", "bbSec"),
                                                         nivel("EditCat", "EditCatDes", "bbCat"),
                                                         nivel("EditSubCat", "EditSubcatDes", "bbSubCat"));
    DBGridPrecos->SetReadOnly(true);
}

void TFormConsultaPreco::bbSelClick()
{
    // The book is the one required filter, since prices and company both come from it. Blank or
    // non-numeric text converts to 0 and is refused here too.
    if (EditLP->text().trimmed().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o livro de preço"), tmAdvertencia);
        return;
    }
    QVariantList valores;
    // Stores a value and returns its placeholder, numbered by its place in the list. With book 7,
    // supplier 12 and brand 3, the text gets :p1, :p2 and :p3 in that order. What the user types
    // thus reaches the server as a parameter, never as SQL text.
    const auto valor = [&valores](const QVariant& v) {
        valores << v;
        return QStringLiteral(":p%1").arg(valores.size());
    };
    // The text starts at the first table, without the word "from". These are inner joins, so a
    // product with no price row in the book, or no stock row in the book's company, is not listed.
    QString origem = QStringLiteral("pro join uve on uveprocod = procod and uvedispven = 'S' and uvetipo = 'P' "
                                    "join lp on lpcod = ") + valor(EditLP->text().trimmed().toInt()) +
                     QStringLiteral(" join preco on precoprocod = procod and precolpcod = lpcod "
                                    "join est on estprocod = procod and estempparcod = lpempparcod");
    // The supplier is the product's main one in the book's company.
    const auto codigo = [this](const char* edit) { return Tela.Controle<QLineEdit>(QLatin1String(edit))->text().trimmed().toInt(); };
    // This filter is a join, so it has to be added before the "where" below.
    if (const int fornecedor = codigo("EditFornCod"); fornecedor > 0)
        origem += QStringLiteral(" join fpe on fpeprocod = procod and fpeempparcod = estempparcod and fpetipo = 'P' "
                                 "and fpeforparcod = ") + valor(fornecedor);
    // An always true condition lets every later filter begin with " and ", whichever of them are
    // filled in.
    origem += QStringLiteral(" where true");
    static const struct {
        const char* edit;
        const char* coluna;
    } kFiltros[] = {{"EditMarcasCod", "promarcascod"}, {"EditDep", "prodeppcod"}, {"EditSec", "prosecpcod"},
                    {"EditCat", "procatcod"},         {"EditSubCat", "proscatcod"}, {"EditFam", "profamcod"},
                    {"EditProCod", "procod"}};
    // A blank, non-numeric, zero or negative code means no filter. The column names come from the
    // table above, so only the code varies.
    for (const auto& f : kFiltros)
        if (const int c = codigo(f.edit); c > 0)
            origem += QStringLiteral(" and ") + QLatin1String(f.coluna) + QStringLiteral(" = ") + valor(c);
    // The second choice keeps products in stock, the third those at zero or below; any other
    // position leaves stock unfiltered.
    if (cbEstoque->currentIndex() == 1)
        origem += QStringLiteral(" and estqtde > 0");
    else if (cbEstoque->currentIndex() == 2)
        origem += QStringLiteral(" and estqtde <= 0");
    if (cbDispVen->isChecked())
        origem += QStringLiteral(" and uvedispven = 'S'");
    try {
        QContacao.Close();
        QContacao.SetSQL(SQLPrecosColunasPagamento(
            QStringLiteral("f_preco_embalagem(precovlvendaatual, uvemult, uvepercdifpreco)"), origem));
        // Binding waits until the SQL is set, because the parameters are looked up by the names in
        // that text. Item 0 of the list is p1.
        for (int i = 0; i < valores.size(); ++i)
            QContacao.ParamByName(QStringLiteral("p%1").arg(i + 1)).Value = valores[i];
        AbrirDataSet(QContacao);
        TitularColunasPagamento(QContacao, *DBGridPrecos);
    } catch (const std::exception& e) {
        // The failure may come after the open, while the columns are titled, so the query is
        // closed rather than left showing a partly prepared list.
        QContacao.Close();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormConsultaPreco::ToolButton1Click()
{
    // The suggested name carries the server's time, not the workstation's. It is written without
    // colons, which Windows does not allow in file names: 14:15:30 becomes 141530.
    MostrarExportacaoArquivo(QContacao, ObterPastaDesktop() + QStringLiteral("\\Consulta de Preço ")
                                            + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

void TFormConsultaPreco::tbSairClick()
{
    close();
}

} // namespace tavoren
