#pragma once
// What the two pricing screens' selections, grids and keys share (TFormPreco, TFormPrecificacaoLivro): the tax
// group's join of a product in a book's state, the filter columns of the price filters, the drawing of the price
// rows, the arrows that cross from the identity grid into the price grid and back, and the keys F7 to F11.

#include "framework/data/DataSet.h"

#include <QString>
#include <QStringList>

class QPainter;
class QRect;

namespace tavoren {

class TColumn;
class TDBGrid;

// The tax group `gt` of a product `pro` for the company `emp` (its regime, null read as 1) from its state
// (`origem.munufsigla`) to `uf`: the product's own rule, else its NCM's.
QString JuncaoTributacao(const QString& Uf);

// The filter columns filtro_vlvendaideal, filtro_margfuturo and filtro_margatual over a price row p1, a book lp, a
// stock row est and the tax group gt, with `DespFixa` as the fixed expense and, for the sale policy, the IPI rate
// among the percentages: those the price conditions `Condicoes` name, each after a comma (worked out on every row,
// the three cost a selection of many rows a fifth of its time on the server). 100 % or more of expenses and margin
// gives an ideal price of 0, never a division by zero.
QString ValoresFiltroPreco(const QString& DespFixa, bool ComIPI, const QString& Condicoes);

// The supplier rule of the stock row's last entry as a row shows it (`fpe`): the five record-as-percentage marks
// (chkgravapercfrete ... 'S' when the rule keeps the item as a percentage) and the rule's columns as loaded.
QString ColunasRegraFornecedor();

// The selling expenses, taxes, provisions and the two prices of a price row into a policy of either kind (the sale
// or the retail one); cost, purchase cost and margin are the caller's.
template <class Politica> void PercentuaisDaLinha(Politica& p, const TDataSet& Linha)
{
    auto n = [&Linha](const char* c) { return Linha[c].AsFloat(); };
    p.Despesas.PercComissao = n("precoperccom");
    p.Despesas.PercFrete = n("lppercfrete");
    p.Despesas.PercComercial = n("precoperccomercial");
    p.Despesas.PercOutrasDespVenda = n("precopercoutrasdespvenda");
    p.Impostos.PercICMS = n("gtaliqefet");
    p.Impostos.PercPIS = n("cstpiscofins_aliq_pis");
    p.Impostos.PercCOFINS = n("cstpiscofins_aliq_cofins");
    p.Previsao.PercIRPJ = n("emppercirpj");
    p.Previsao.PercCSLL = n("empperccsll");
    p.Previsao.PercDespFixa = n("precopercdespfixa");
    p.PrecoFuturo = n("precovlvendafuturo");
    p.PrecoAtual = n("precovlvendaatual");
}

// The six price expressions of the filters (TFrameFormPrecoFiltros::CondicoesPreco), in the order of their lists.
const QStringList& ExpressoesPrecoFiltro();

// Draws a cell of a grid over price rows: red text for a product without taxation (tem_trib 'N'), a derived book's
// prices in the inactive text colour and its code with the link mark, and an arrow before the future price and
// before the current price when it differs from the ideal one (up above the ideal price, down otherwise).
void DesenharCelulaPrecificacao(TDBGrid& Grade, QPainter& Pintor, const QRect& Celula, int Linha, TColumn& Coluna,
                                bool Selecionada);

// Right on the identity grid's last column moves into the price grid; left on the price grid's first visible column
// comes back to the identity grid's last one.
void LigarGradesPrecificacao(TDBGrid* Identidade, TDBGrid* Precos);

// ---- the price grid's selected field
QString CampoGrade(const TDBGrid& Precos); // lower case; '' without a column
// No column of that field, or its column or field read-only.
bool CampoGradeSomenteLeitura(const TDBGrid& Precos, const QString& Campo);
QString TituloCampoGrade(const TDBGrid& Precos, const QString& Campo);

// ---- the keys F7 to F11: their questions and what each does to one row (in edit); the screens choose the rows
bool ConfirmarPrecoSugerido();    // F7
bool ConfirmarPrecoFuturoAtual(); // F8
void AtribuirPrecoSugeridoLinha(TDataSet& Linha); // future := ideal
// Current := future; an empty future price (0) never becomes the price in force: false, the row untouched.
bool AtribuirPrecoFuturoAtualLinha(TDataSet& Linha);
// "N livro(s) sem Preço Futuro mantiveram o Preço Atual." when N > 0.
void AvisarFuturosVazios(int Quantos);
// F9's value and F11's percentage for the field of that title (typed with the decimal comma); false when cancelled.
bool PerguntarMesmoValor(const QString& Titulo, double& Valor);
bool PerguntarAjustePercentual(const QString& Titulo, double& Percentual);
// The field raised by the percentage, rounded to the stored scale as the database rounds (a tie to the even
// digit): what is shown is what is saved.
void AjustarPercentualLinha(TDataSet& Linha, const QString& Campo, double Percentual);

} // namespace tavoren
