/*
 * Builds the mailing's SELECT from a filter, reads a label sheet's measures, and draws one label
 * per client. The query part works on text pieces that carry their own parameters and are joined
 * in a fixed order. The drawing part gets its sheet from LerFolhaMalaDireta and its text from
 * LinhasEtiqueta, and moves the caller's position forward as it goes. Apart from two constant
 * objects built once, no state is kept here.
 */
#include "UnMalaDireta.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

namespace tavoren {

namespace {

struct TOrdem {
    const char* item;
    const char* coluna;
};

// The position in this table is what TFiltroMalaDireta::Ordem holds. The combo's texts and the
// sort column come from the same row, so a new order needs only a new row.
constexpr TOrdem kOrdens[] = {
    {"Código", "cliparcod"}, {"Razão", "pardes"}, {"Data Ult. Compra", "cliducomp"},
    {"Município", "mundes"}, {"UF", "munufsigla"},
};

// Each piece numbers its parameters from :0 on its own, whatever was added before it.
TTrechoSQL valor(const char* trecho, const QVariant& v)
{
    return TTrechoSQL(QString::fromLatin1(trecho), {v});
}

} // namespace

const QStringList& OrdensMalaDireta()
{
    static const QStringList l = [] {
        QStringList r;
        for (const TOrdem& o : kOrdens)
            r << QString::fromUtf8(o.item);
        return r;
    }();
    return l;
}

TTrechoSQL SQLMalaDireta(const TFiltroMalaDireta& f)
{
    // There is no WHERE: a piece starting with " and " extends the ON of the join added last.
    // These joins are inner, so a condition there filters just as a WHERE would, but each such
    // piece must come after an ON and before the ORDER BY.
    TTrechoSQL s(QStringLiteral(
        "select cliparcod,pardes,parfan,parfone,parrua,parbai,mundes,munufsigla,parcep,cli_av_codigo,clidnasc,"
        "clircaparcod,cli_cabecas_gado,Cast((select pardes from par where clircaparcod=parcod) as varchar(254)) as "
        "vendedor,Cast((select av_descricao from area_venda where av_codigo=cli_av_codigo) as varchar(254)) as "
        "area_venda_des,cast((select visitas_obs from visitas where visitas_cliparcod =cliparcod and "
        "visitas_data_realizacao is not null order by visitas_data_realizacao desc limit 1) as varchar(254)) as "
        "visitas_obs,(select pvvt from pv where pvcliparcod = cliparcod and  pvsta not in ('EX','NC','RJ','RE') order "
        "by pvdlanc desc limit 1) as Valor,cliducomp from cli join par on parcod = cliparcod"));
    if (f.VendedorAlternativo)
        s += valor(" join clirca on cliparcod=clircacliparcod and clircarcaparcod = :0", *f.VendedorAlternativo);
    if (f.Dia)
        s += valor(" and (Extract(Day from clidnasc)=:0)", *f.Dia);
    if (f.Mes)
        s += valor(" and (Extract(Month from clidnasc)=:0)", *f.Mes);
    if (f.Vendedor)
        s += valor(" and clircaparcod = :0", *f.Vendedor);
    // From here the pattern turns round: the optional conditions end in " and ", and the
    // municipality match that is always added closes the ON. UF alone gives "munufsigla = ... and
    // muncod = parmuncod".
    s += QStringLiteral(" join mun on ");
    if (f.Municipio)
        s += valor("muncod = :0 and ", *f.Municipio);
    if (!f.UF.isEmpty())
        s += valor("munufsigla = cast(:0 as varchar) and ", f.UF);
    s += f.EnderecoEntrega ? QStringLiteral("muncod = climuncodent ") : QStringLiteral("muncod = parmuncod ");
    if (f.Cliente)
        s += valor(" and cliparcod = :0", *f.Cliente);
    if (f.Area)
        s += valor(" and cli_av_codigo = :0", *f.Area);
    if (f.Grupo)
        s += valor(" and cli_cg_codigo = :0", *f.Grupo);
    if (f.Localidade)
        s += valor(" join loc on cliloccod = loccod and cliloccod = :0", *f.Localidade);
    if (f.Ramo)
        s += valor(" join ra on cliracod = racod and cliracod = :0", *f.Ramo);
    if (!f.QualquerData)
        s += TTrechoSQL(QStringLiteral(" and (cliducomp between :0 and :1) "), {f.De, f.Ate});
    const size_t n = std::size(kOrdens);
    // An index outside the table, such as -1 or 5, falls back to 0, the client code. The column
    // name is taken from the table because a sort column cannot be passed as a parameter.
    const size_t i = f.Ordem >= 0 && size_t(f.Ordem) < n ? size_t(f.Ordem) : 0;
    s += QStringLiteral(" order by ") + QString::fromLatin1(kOrdens[i].coluna);
    if (f.Decrescente)
        s += QStringLiteral(" desc");
    return s;
}

TDiaTexto LerDiaAniversario(const QString& Texto)
{
    // Nine digits at most: 999999999 still fits an int, so the conversion below cannot overflow.
    // The day's range is not tested; 45 is accepted and matches no birthday.
    static const QRegularExpression inteiro(QStringLiteral("^\\d{1,9}$"));
    const QString t = Texto.trimmed();
    if (t.isEmpty())
        return {};
    if (!inteiro.match(t).hasMatch())
        return {false, std::nullopt};
    return {true, t.toInt()};
}

TFolhaMalaDireta LerFolhaMalaDireta(int Layout)
{
    TQuery q(QStringLiteral("select confgetiqimpr,confgetiqpag,confgetiqfonte,confgetiqms,confgetiqme,confgetiqew,"
                            "confgetiqeh,confgetiqems,confgetiqeme,confgetiqeql,confgetiqecar,confgetiqle,confgetiqce "
                            "from confgetiq where confgetiqid=:0"));
    q.Open(Layout);
    TFolhaMalaDireta f;
    // A layout without a record returns the default sheet, with no error raised.
    if (q.IsEmpty())
        return f;
    f.Papel = q[u"confgetiqpag"].AsString().trimmed();
    f.Fonte = q[u"confgetiqfonte"].AsString().trimmed();
    f.MargemSuperior = q[u"confgetiqms"].AsFloat();
    f.MargemEsquerda = q[u"confgetiqme"].AsFloat();
    f.Largura = q[u"confgetiqew"].AsFloat();
    f.Altura = q[u"confgetiqeh"].AsFloat();
    f.MargemSuperiorEtiqueta = q[u"confgetiqems"].AsFloat();
    f.MargemEsquerdaEtiqueta = q[u"confgetiqeme"].AsFloat();
    f.Caracteres = q[u"confgetiqecar"].AsInteger();
    f.Linhas = q[u"confgetiqle"].AsInteger();
    f.Colunas = q[u"confgetiqce"].AsInteger();
    return f;
}

// Returns five lines even when a field is empty, so the address keeps its place on the label. The
// last one joins three fields: "Natal", "RN" and the CEP give "Natal-RN " followed by the CEP.
QStringList LinhasEtiqueta(const TEtiquetaCliente& c, int Caracteres)
{
    QStringList l;
    for (const QString& t : {c.Razao, c.Fantasia, c.Rua, c.Bairro,
                             c.Municipio + QLatin1Char('-') + c.UF + QLatin1Char(' ') + c.CEP})
        l << AlinharTexto(t, Caracteres, u'e', true);
    return l;
}

// p is both input and output: the first label to use on entry, the next free one on return. PorCm
// converts the sheet's centimetres into the painter's units.
void DesenharEtiquetas(QPainter& Pintor, double PorCm, const TFolhaMalaDireta& f,
                       const std::vector<TEtiquetaCliente>& Clientes, TPosicaoEtiqueta& p,
                       const std::function<void()>& NovaPagina)
{
    // With nothing to draw, p is left untouched and so is the painter.
    if (f.Linhas <= 0 || f.Colunas <= 0 || Clientes.empty())
        return;
    QFont fonte(f.Fonte);
    fonte.setPointSizeF(10);
    fonte.setBold(false);
    Pintor.setFont(fonte);
    Pintor.setPen(Qt::black);
    Pintor.setBackgroundMode(Qt::OpaqueMode);
    Pintor.setBackground(Qt::white);
    // Measured for the painter's own device, so that the line height is in the same units as x and
    // y.
    const QFontMetricsF medidas(fonte, Pintor.device());
    const double alturaLinha = medidas.height();
    // A position left by a larger sheet starts this one from its first label.
    if (p.Linha >= f.Linhas || p.Coluna >= f.Colunas || p.Linha < 0 || p.Coluna < 0)
        p = {};
    for (size_t i = 0; i < Clientes.size(); ++i) {
        // Column 2 with labels 6.6 wide and margins of 0.5 and 0.3 gives (13.2 + 0.5 + 0.3) * 100
        // = 1400.
        const double x = (p.Coluna * f.Largura + f.MargemEsquerda + f.MargemEsquerdaEtiqueta) * PorCm;
        const double y = (p.Linha * f.Altura + f.MargemSuperior + f.MargemSuperiorEtiqueta) * PorCm;
        const QStringList linhas = LinhasEtiqueta(Clientes[i], f.Caracteres);
        // drawText places the baseline at the point given; adding the ascent makes y the top of
        // the first line.
        for (int k = 0; k < linhas.size(); ++k)
            Pintor.drawText(QPointF(x, y + k * alturaLinha + medidas.ascent()), linhas[k]);
        // Labels fill a row from left to right, then the next row. Moving on after each drawing is
        // what leaves p on a free label at the end.
        if (++p.Coluna >= f.Colunas) {
            p.Coluna = 0;
            if (++p.Linha >= f.Linhas) {
                p.Linha = 0;
                // A page is asked for only when another client follows, so a list that ends
                // exactly at the last label leaves no blank sheet: 6 clients on 2 by 3 labels use
                // one page, and p returns to the first label.
                if ((f.Linhas > 1 || f.Colunas > 1) && i + 1 < Clientes.size() && NovaPagina)
                    NovaPagina();
            }
        }
    }
}

} // namespace tavoren
