/*
 * Gives the pricing screens their common parts: pieces of SQL for taxes, filter values and
 * supplier rules, the painting of grid cells, keyboard movement between two grids, and the price
 * changes made to a row. The names from ExpressoesPrecoFiltro go into the filter conditions, and
 * ValoresFiltroPreco then searches the finished condition text for them, so the conditions have to
 * be built first. The row functions change fields of the data set they are given and do not save;
 * asking the user is left to separate functions.
 */
#include "UnGradePrecificacao.h"

#include "framework/data/Arredondamento.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosTexto.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace tavoren {

// Uf is written into the text at both %1 marks as an SQL expression for the destination state. The
// statement must already have pro, emp and origem joined. A tax rule of the product itself wins
// over the one found by its NCM, because gt takes tribprogtcod first; a company without a tax
// regime counts as regime 1.
QString JuncaoTributacao(const QString& Uf)
{
    return QStringLiteral(
               " left join tribpro on tribproprocod = pro.procod and tribproregtribcod = coalesce(emp.empregtribcod, 1)"
               " and tribprouforig = origem.munufsigla and tribproufdest = %1"
               " left join trib on tribncm = pro.proncm and tribregtribcod = coalesce(emp.empregtribcod, 1)"
               " and tribuforig = origem.munufsigla and tribufdest = %1"
               " left join gt on gtcod = coalesce(tribprogtcod, tribgtcod) ")
        .arg(Uf);
}

// Returns extra select columns, each with a leading comma, so the text goes after an existing
// column. The aliases p1, lp, gt and est must exist in that statement. DespFixa is an SQL
// expression for a percentage, not a value to bind.
QString ValoresFiltroPreco(const QString& DespFixa, bool ComIPI, const QString& Condicoes)
{
    // The selling percentages the filters' ideal price and margins use.
    const QString e = QStringLiteral("(coalesce(p1.precoperccom, 0) + coalesce(lp.lppercfrete, 0) + "
                                     "coalesce(gt.gtaliqefet, 0) + coalesce(cstpiscofins_aliq_pis, 0) + "
                                     "coalesce(cstpiscofins_aliq_cofins, 0)%1 + %2)")
                          .arg(ComIPI ? QStringLiteral(" + coalesce(est.estaliqipi, 0)") : QString(), DespFixa);
    const QString c = QStringLiteral("coalesce(est.estcustoreal, 0)");
    // Margin left after cost and selling percentages: price 100, cost 50 and 20 percent give 100 -
    // (50 + 20) = 30. A missing or zero price gives 0, which also avoids dividing by zero.
    auto margem = [&](const char* preco) {
        return QStringLiteral("case when coalesce(p1.%1, 0) > 0 then 100 - (%2 / p1.%1 * 100 + %3) else 0 end")
            .arg(QLatin1String(preco), c, e);
    };
    QString t;
    auto coluna = [&](const char* nome, const QString& valor) {
        // A column is added just when the conditions mention its alias, which spares the
        // calculation when no filter uses it.
        if (Condicoes.contains(QLatin1String(nome)))
            t += QStringLiteral(", ") + valor + QStringLiteral(" as ") + QLatin1String(nome);
    };
    // The reverse of the margin: cost 50, 20 percent of charges and an ideal margin of 30 give 50
    // / (1 - 0.5) = 100. When charges and margin reach 100 percent no price can satisfy them, and
    // the division would fail or turn negative, so the result is 0.
    coluna("filtro_vlvendaideal",
           QStringLiteral("case when %1 + coalesce(p1.precomargideal, 0) < 100 then round(%2 / (1 - (%1 + "
                          "coalesce(p1.precomargideal, 0)) / 100), 4) else 0 end")
               .arg(e, c));
    coluna("filtro_margfuturo", margem("precovlvendafuturo"));
    coluna("filtro_margatual", margem("precovlvendaatual"));
    return t;
}

// Turns each value type into an S/N flag, where 'P' gives 'S' and anything else, null included,
// gives 'N'. The text ends in a comma, so another column has to follow it, and fpe must be an
// alias in the statement.
QString ColunasRegraFornecedor()
{
    QString t;
    for (const char* item : {"frete", "ipi", "st", "outrasdesp", "outrasdespforn"})
        t += QStringLiteral("cast(case when fpe.fpe%1tipovalor = 'P' then 'S' else 'N' end as varchar(1)) "
                            "as chkgravaperc%1, ")
                 .arg(QLatin1String(item));
    return t + QStringLiteral("fpe.fpeforparcod, fpe.fpefrete, fpe.fpeipi, fpe.fpest, fpe.fpeoutrasdesp, "
                              "fpe.fpeoutrasdespforn, fpe.fpefretetipovalor, fpe.fpeipitipovalor, fpe.fpesttipovalor, "
                              "fpe.fpeoutrasdesptipovalor, fpe.fpeoutrasdespforntipovalor, ");
}

// Same order as the items of cbPrecoCampo, which picks from it by index. The filtro_ names are
// select aliases made by ValoresFiltroPreco, so conditions using them belong in an outer query: a
// where clause cannot see the aliases of its own select.
const QStringList& ExpressoesPrecoFiltro()
{
    static const QStringList e{QStringLiteral("precovlvendaatual"),   QStringLiteral("precovlvendafuturo"),
                               QStringLiteral("filtro_vlvendaideal"), QStringLiteral("filtro_margatual"),
                               QStringLiteral("filtro_margfuturo"),   QStringLiteral("precomargideal")};
    return e;
}

// Draws the normal cell first and the icon over it. The data set must hold lplpcod, tem_trib and
// vlvendaideal, since they are read for each cell whatever the column.
void DesenharCelulaPrecificacao(TDBGrid& grade, QPainter& p, const QRect& r, int linha, TColumn& coluna,
                                bool selecionada)
{
    const TDataSet& q = *grade.DataSet();
    auto valor = [&](const char* campo) { return q.RecordValue(linha, q[campo].Index()); };
    const bool vinculado = valor("lplpcod").toInt() > 0;
    const QString campo = coluna.FieldName.toLower();
    const bool preco = campo == QLatin1String("precovlvendafuturo") || campo == QLatin1String("precovlvendaatual");
    QColor cor = valor("tem_trib").toString() == QLatin1String("S") ? QColor(Qt::black) : QColor(Qt::red);
    // Comes after the tax colour and replaces it: prices of a linked book look inactive even when
    // the row has no taxation.
    if (preco && vinculado)
        cor = grade.palette().color(QPalette::Inactive, QPalette::PlaceholderText);
    grade.DefaultDrawColumnCell(p, r, linha, coluna, selecionada, cor);
    // A row 20 high gets an icon of 12, centred in height; low rows never go below 6.
    const int lado = std::max(6, r.height() - 8);
    const QRect icone(r.left() + 3, r.top() + (r.height() - lado) / 2, lado, lado);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (campo == QLatin1String("lpcod") && vinculado) {
        // The link of a derived book.
        p.setPen(QPen(QColor(0, 90, 160), 1.5));
        p.drawEllipse(icone.adjusted(0, lado / 4, -lado / 3, -lado / 4));
        p.drawEllipse(icone.adjusted(lado / 3, lado / 4, 0, -lado / 4));
    } else if (preco) {
        const double v = valor(campo.toLatin1().constData()).toDouble();
        const double ideal = valor("vlvendaideal").toDouble();
        const bool futuro = campo == QLatin1String("precovlvendafuturo");
        // The future price gets its arrow in every case, the current one just when it differs from
        // the ideal. The tolerance is half of the fourth decimal, so rounding noise does not count
        // as a difference.
        if (futuro || std::abs(v - ideal) > 0.00005) {
            // Above the ideal price an up arrow, otherwise (equal included) a down one.
            const bool acima = v > ideal;
            QPolygonF seta;
            if (acima)
                seta << QPointF(icone.center().x(), icone.top()) << icone.bottomLeft() << icone.bottomRight();
            else
                seta << icone.topLeft() << icone.topRight() << QPointF(icone.center().x(), icone.bottom());
            p.setPen(Qt::NoPen);
            p.setBrush(acima ? QColor(0, 140, 0) : QColor(200, 0, 0));
            p.drawPolygon(seta);
        }
    }
    p.restore();
}

// Makes two grids behave as one for the arrow keys: Right on the last identity column enters the
// prices, Left on the first visible price column goes back. The handlers keep the grid pointers,
// so both grids must live as long as either can receive keys.
void LigarGradesPrecificacao(TDBGrid* Identidade, TDBGrid* Precos)
{
    // Worked out at each key press, so columns hidden or shown later are respected; with none
    // visible it gives 0.
    auto primeiraVisivel = [Precos] {
        for (int i = 0; i < Precos->ColumnCount(); ++i)
            if (Precos->Columns(i)->Visible())
                return i;
        return 0;
    };
    TEventosControle::De(Identidade)->OnKeyDown = [=](QWidget*, int& Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Right && Identidade->SelectedIndex() == Identidade->ColumnCount() - 1) {
            Precos->setFocus();
            Precos->SetSelectedIndex(primeiraVisivel());
            Key = 0;
        }
    };
    TEventosControle::De(Precos)->OnKeyDown = [=](QWidget*, int& Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Left && Precos->SelectedIndex() == primeiraVisivel()) {
            Identidade->setFocus();
            Identidade->SetSelectedIndex(Identidade->ColumnCount() - 1);
            Key = 0;
        }
    };
}

QString CampoGrade(const TDBGrid& Precos)
{
    const TColumn* c = Precos.SelectedColumn();
    return c ? c->FieldName.toLower() : QString();
}

// A field that is missing from the grid or the data set, or a grid without a data set, counts as
// read-only, so a caller needs no separate test before changing it.
bool CampoGradeSomenteLeitura(const TDBGrid& Precos, const QString& Campo)
{
    const TColumn* c = Precos.ColumnByFieldName(Campo);
    const TField* f = Precos.DataSet() ? Precos.DataSet()->FindField(Campo) : nullptr;
    return !c || !f || c->ReadOnly() || f->ReadOnly();
}

QString TituloCampoGrade(const TDBGrid& Precos, const QString& Campo)
{
    const TColumn* c = Precos.ColumnByFieldName(Campo);
    return c ? c->TitleCaption() : Campo;
}

bool ConfirmarPrecoSugerido()
{
    return MostrarMensagem(QStringLiteral("Tem certeza que deseja atribuir o Preço Sugerido ao Preço Futuro?"),
                           tmConfirmacao) == mrYes;
}

bool ConfirmarPrecoFuturoAtual()
{
    return MostrarMensagem(QStringLiteral("Tem certeza que deseja atribuir o Preço futuro ao Preço Atual?"),
                           tmConfirmacao) == mrYes;
}

void AtribuirPrecoSugeridoLinha(TDataSet& Linha)
{
    Linha["precovlvendafuturo"].SetAsFloat(Linha["vlvendaideal"].AsFloat());
}

// A future price of zero or less leaves the row as it was and returns false, so that a caller can
// count such rows for AvisarFuturosVazios.
bool AtribuirPrecoFuturoAtualLinha(TDataSet& Linha)
{
    const double futuro = Linha["precovlvendafuturo"].AsFloat();
    if (futuro <= 0)
        return false;
    Linha["precovlvendaatual"].SetAsFloat(futuro);
    return true;
}

void AvisarFuturosVazios(int Quantos)
{
    if (Quantos > 0)
        MostrarMensagem(QString::number(Quantos) + QStringLiteral(" livro(s) sem Preço Futuro mantiveram o Preço Atual."),
                        tmInformacao);
}

// When the question is cancelled it returns false and Valor keeps what it had, so the result must
// be tested before Valor is used.
bool PerguntarMesmoValor(const QString& Titulo, double& Valor)
{
    QString texto;
    if (!PerguntarTexto(QStringLiteral("Informar Valor"),
                        QStringLiteral("Digite o valor a ser Informado para o campo ") + Titulo + u'.', texto))
        return false;
    Valor = ConverterTextoNumero(texto);
    return true;
}

bool PerguntarAjustePercentual(const QString& Titulo, double& Percentual)
{
    QString texto;
    if (!PerguntarTexto(QStringLiteral("Ajuste em percentual"),
                        QStringLiteral("Informe o valor do ajuste em percentual para o campo ") + Titulo + u'.', texto))
        return false;
    Percentual = ConverterTextoNumero(texto);
    return true;
}

// The percentage is added to the present value, and a negative one lowers it: 12.3456 with 5 gives
// 12.96288, stored as 12.9629. Applying it twice compounds, since the second run starts from the
// changed value.
void AjustarPercentualLinha(TDataSet& Linha, const QString& Campo, double Percentual)
{
    const double v = Linha[Campo].AsFloat();
    Linha[Campo].SetAsFloat(ArredondarValor(v * Percentual / 100 + v, 4));
}

} // namespace tavoren
