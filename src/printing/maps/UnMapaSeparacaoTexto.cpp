/*
 * Holds one data model per text layout and hands it, with the choice of orders to map, to the
 * shared frame: TextoMapaTexto returns the bytes, ImprimirMapaTexto delivers them and reports
 * success. The models build on one another by copy: 4 and 1 start from layout 0, 2 from 1, 3 from
 * 2 and 11 from 3, so a change in one reaches the layouts after it unless they overwrite the
 * field. Each model is a function-local static, built on first use and constant from then on.
 */
#include "UnMapaSeparacaoTexto.h"

#include "QuadroMapaTexto.h"
#include "UnMapaSeparacao.h"
#include "printing/manager/UnImpressaoMatricial.h"

namespace tavoren {

namespace {

// Layout 0: the description of segment, brand and sub-segment; the address of est.estend, or its short form when
// no screen wrote it.
const TModeloMapaTexto& ModeloPadrao()
{
    // The values are matched to the fields by position, so a field added to or moved in
    // TModeloMapaTexto must be followed here. The joins are inner ones: an order line whose brand,
    // segment or sub-segment has no row does not reach the map.
    static const TModeloMapaTexto m{
        {19, 9, 15, 25, 88},
        TImpressaoMatricial::SequenciaInicial(),
        "coalesce(nullif(est.estend, ''), estendresumido)",
        "cast(segdes || ' ' || marcasdes || ' ' || ssegdes as varchar(254))",
        "join marcas on marcascod = promarcascod join seg on segcod = prosegcod join sseg on ssegcod = pviuvessegcod ",
        "pviuvessegcod",
        "proqem",
        "pvivvate",
        "pvobs",
        true,
        true,
        false,
    };
    return m;
}

// Layout 4: layout 0 with each order's map observation, always printed.
const TModeloMapaTexto& ModeloLayout4()
{
    // The lambda runs once, on the first call, and changes a copy, so layout 0 keeps pvobs as its
    // observation.
    static const TModeloMapaTexto m = [] {
        TModeloMapaTexto l = ModeloPadrao();
        l.Observacao = "pvobsmap";
        l.ObservacoesSempre = true;
        return l;
    }();
    return m;
}

// The 66-line forms: ESC x 0, 10 characters per inch, condensed, 1/6" lines, no skip, a 66-line page.
const QByteArray& aberturaFolha()
{
    // The explicit length is needed because the third byte is zero: measured as a C string, the
    // sequence would end after two bytes. The literal is cut before "2" and before "CB" because a
    // hex escape takes in every hex digit that follows it.
    static const QByteArray a("\x1bx\x00\x1bP\x1b\x0f\x1b" "2\x1bO\x1b" "CB", 14);
    return a;
}

// Layout 1: code and description, the packaging's sale price and the mean value of the map's lines, quantities by
// the company's fraction option.
const TModeloMapaTexto& ModeloLayout1()
{
    // Static because the model keeps only its address; a plain local would leave Folha dangling
    // once the function returns.
    static const TFolhaMapa folha{true, true, false, false, false, false};
    static const TModeloMapaTexto m = [] {
        TModeloMapaTexto l = ModeloPadrao();
        l.Larguras[0] = 12;
        l.Larguras[1] = 7;
        l.Larguras[2] = 12;
        l.Larguras[3] = 10;
        l.Larguras[4] = 60;
        l.Abertura = aberturaFolha();
        l.Folha = &folha;
        // An unweighted mean: two order lines valued 10.00 and 14.00 give 12.00, whatever their
        // quantities. ColunasItem below picks it up by the name precomedio, so the two texts
        // change together.
        l.ColunasLinha = ", sum(pvivvate) / count(pviprocod) as precomedio";
        l.ColunasItem = ", f_vv(:empresa, pviprocod, pviuvessegcod, 'LP', 0, 0, 4, 5) as preco, precomedio";
        return l;
    }();
    return m;
}

// Layout 2: layout 1 without prices, quantities whole.
const TModeloMapaTexto& ModeloLayout2()
{
    static const TFolhaMapa folha{false, false, false, false, false, false};
    static const TModeloMapaTexto m = [] {
        // The copy still carries layout 1's price columns in its SQL; only the sheet flags differ.
        TModeloMapaTexto l = ModeloLayout1();
        l.Folha = &folha;
        return l;
    }();
    return m;
}

// Layout 3: layout 2 with the reference for the code and the boxes and signatures under every address.
const TModeloMapaTexto& ModeloLayout3()
{
    static const TFolhaMapa folha{false, false, true, true, false, false};
    static const TModeloMapaTexto m = [] {
        TModeloMapaTexto l = ModeloLayout2();
        l.Folha = &folha;
        return l;
    }();
    return m;
}

// Layout 11: layout 3 order by order, the boxes and signatures once at the end.
const TModeloMapaTexto& ModeloLayout11()
{
    static const TFolhaMapa folha{false, false, true, false, true, true};
    static const TModeloMapaTexto m = [] {
        TModeloMapaTexto l = ModeloLayout3();
        l.Folha = &folha;
        // With pvcod among the keys, a product and packaging sold in orders 101 and 102 gives two
        // lines, where layout 3 gives one.
        l.ChavesLinha = "pvcod, pviuvessegcod";
        // This replaces the inherited text instead of adding to it, so layout 1's columns are
        // repeated before pvcod; precomedio still comes from the ColunasLinha inherited from
        // layout 1.
        l.ColunasItem = ", f_vv(:empresa, pviprocod, pviuvessegcod, 'LP', 0, 0, 4, 5) as preco, precomedio, pvcod";
        l.OrdemInicio = "pvcod, ";
        l.PaginaPorEndereco = false;
        return l;
    }();
    return m;
}

const TModeloMapaTexto& modeloFolha(int Layout)
{
    // Only 1, 2 and 3 are told apart; any other number gets layout 11, so the caller has to have
    // ruled out foreign numbers.
    switch (Layout) {
    case 1:
        return ModeloLayout1();
    case 2:
        return ModeloLayout2();
    case 3:
        return ModeloLayout3();
    default:
        return ModeloLayout11();
    }
}

// A load's orders, the load checked.
TAlvoMapa AlvoCarga(int EmpresaCarga, int Carga)
{
    TAlvoMapa a;
    a.DeCarga = true;
    a.Condicao = QStringLiteral("pvcarcod = :carga and pvempparcod = :empresacarga");
    a.CondicaoCarga = QStringLiteral("carcod = :carga and carempparcod = :empresa");
    a.Valores.insert(QStringLiteral("carga"), Carga);
    a.Valores.insert(QStringLiteral("empresacarga"), EmpresaCarga);
    return a;
}

// A positive load number wins and the orders are then ignored; with 0 or less the orders decide,
// and no load condition is set.
TAlvoMapa Alvo(int EmpresaCarga, int Carga, const QString& Pedidos)
{
    if (Carga > 0)
        return AlvoCarga(EmpresaCarga, Carga);
    TAlvoMapa a;
    {
        a.Condicao = QStringLiteral("pvcod = any(cast(string_to_array(:pedidos, ',') as integer[]))");
        // "(12, 15)" is bound as "12,15"; text with anything but digits, commas, spaces and
        // parentheses throws before a query runs. An empty list gives an empty array, which
        // matches no order.
        a.Valores.insert(QStringLiteral("pedidos"), ListaCodigos(Pedidos));
    }
    return a;
}

} // namespace

QByteArray TextoMapaSeparacaoPadrao(int EmpresaCarga, int Carga, const QString& Pedidos, const QString& Porta)
{
    return TextoMapaTexto(ModeloPadrao(), Alvo(EmpresaCarga, Carga, Pedidos), Porta);
}

QByteArray TextoMapaSeparacaoLayout4(int EmpresaCarga, int Carga, const QString& Porta)
{
    return TextoMapaTexto(ModeloLayout4(), AlvoCarga(EmpresaCarga, Carga), Porta);
}

bool ImprimirMapaSeparacaoLayout4(int EmpresaCarga, int Carga, const QString& Porta, bool MostrarMensagens)
{
    // Every layout passes the same file name, whatever the port.
    return ImprimirMapaTexto(ModeloLayout4(), AlvoCarga(EmpresaCarga, Carga), Porta, QStringLiteral("Mapa.txt"),
                             MostrarMensagens);
}

bool ImprimirMapaSeparacaoPadrao(int EmpresaCarga, int Carga, const QString& Pedidos, const QString& Porta,
                                 bool MostrarMensagens)
{
    return ImprimirMapaTexto(ModeloPadrao(), Alvo(EmpresaCarga, Carga, Pedidos), Porta, QStringLiteral("Mapa.txt"),
                      MostrarMensagens);
}

QByteArray TextoMapaSeparacaoFolha(int Layout, int EmpresaCarga, int Carga, const QString& Porta)
{
    return TextoMapaTexto(modeloFolha(Layout), AlvoCarga(EmpresaCarga, Carga), Porta);
}

bool ImprimirMapaSeparacaoFolha(int Layout, int EmpresaCarga, int Carga, const QString& Porta, bool MostrarMensagens)
{
    return ImprimirMapaTexto(modeloFolha(Layout), AlvoCarga(EmpresaCarga, Carga), Porta, QStringLiteral("Mapa.txt"),
                             MostrarMensagens);
}

// This and the three functions below only fix the layout number for ImprimirMapaSeparacaoFolha.
bool ImprimirMapaSeparacaoLayout1(int EmpresaCarga, int Carga, const QString& Porta, bool MostrarMensagens)
{
    return ImprimirMapaSeparacaoFolha(1, EmpresaCarga, Carga, Porta, MostrarMensagens);
}

bool ImprimirMapaSeparacaoLayout2(int EmpresaCarga, int Carga, const QString& Porta, bool MostrarMensagens)
{
    return ImprimirMapaSeparacaoFolha(2, EmpresaCarga, Carga, Porta, MostrarMensagens);
}

bool ImprimirMapaSeparacaoLayout3(int EmpresaCarga, int Carga, const QString& Porta, bool MostrarMensagens)
{
    return ImprimirMapaSeparacaoFolha(3, EmpresaCarga, Carga, Porta, MostrarMensagens);
}

bool ImprimirMapaSeparacaoLayout11(int EmpresaCarga, int Carga, const QString& Porta, bool MostrarMensagens)
{
    return ImprimirMapaSeparacaoFolha(11, EmpresaCarga, Carga, Porta, MostrarMensagens);
}

} // namespace tavoren
