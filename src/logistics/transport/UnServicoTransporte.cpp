/*
 * Builds the SQL text of the transport listings and runs the updates behind them, for orders (pv)
 * and invoices (nf, nfi). A listing function returns its text and, where it takes a filter, fills
 * a value list whose positions match the :n marks in that text, so the two must be used together.
 * The writing functions check their input, throw ETransporte on a refusal, and group updates of
 * several rows in TControleTransacao::Executar. The label functions stand apart from the database:
 * one holds the printer set-up bytes, the other prints the rows of labels.
 */
#include "UnServicoTransporte.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"
#include "printing/manager/UnImpressaoMatricial.h"

namespace tavoren {

namespace {

// The order's weights: the stored one when above 0, else its items' packaging weight times the quantity served.
QString pesoProposto(const char* pedido, const char* unidade)
{
    // A stored 12.5 is kept; a stored 0 or null gives way to the sum, and an order without items
    // sums to null, which coalesce turns into 0. Because of sum(), a query using this text has to
    // group by order.
    return QStringLiteral("case when coalesce(%1, 0) > 0 then %1 else coalesce(sum(%2 * pviqtdeate), 0) end")
        .arg(QString::fromLatin1(pedido), QString::fromLatin1(unidade));
}

// Left joins, so an order without items or an item without packaging still yields its row. The
// text needs pv in the query before it and ends in a blank, so a clause can follow directly.
const char* const kItensPedido =
    "left join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod left join uve on uvecod = "
    "f_embalagem_da_linha(pviuvecod, pviprocod, pviuvessegcod, pvempparcod) ";

} // namespace

QString SQLVolumesPedido()
{
    // Grouping folds the item rows back into one per order. The other pv columns are neither
    // grouped nor aggregated, which PostgreSQL accepts only when the grouped columns contain the
    // primary key of pv.
    return QStringLiteral("select pvcod, pvcadhorario, pvempparcod, pvcanal, pvsta, pvcliparcod, pvvltotal, pvvol, "
                          "pvpesobruto, pvpesoliq, ")
           + pesoProposto("pvpesobruto", "uvepesobruto") + QStringLiteral(" as f_pvpesobruto, ")
           + pesoProposto("pvpesoliq", "uvepesoliq") + QStringLiteral(" as f_pvpesoliq from pv ")
           + QString::fromLatin1(kItensPedido)
           + QStringLiteral("where pvcod = :0 and pvempparcod = :1 group by pvcod, pvempparcod");
}

QString SQLBuscaVolumesPedido(int Empresa)
{
    // The company is an int written into the text, so :0 is the one value left to bind. It is a
    // like pattern over the code as text: "12%" finds 12, 120 and 1234.
    return QStringLiteral("select pvcod, pvempparcod, pvcliparcod, pardes as razao, pvcadhorario as dt, pvvltotal "
                          "from pv join par on parcod = pvcliparcod join opnf on opnfcod = pvopnfcod and opnfnat = 'S' "
                          "where pvempparcod = %1 and not pvsta in ('FT', 'EX') and cast(pvcod as varchar(254)) like :0 "
                          "order by pvcod")
        .arg(Empresa);
}

void GravarVolumesPedido(int Pedido, int Empresa, double Volumes, double PesoBruto, double PesoLiquido)
{
    // Zero passes: a weight saved as 0 makes pesoProposto offer the items' sum again at the next
    // reading.
    if (Volumes < 0 || PesoBruto < 0 || PesoLiquido < 0)
        throw ETransporte("Volumes e pesos não podem ser negativos.");
    // Volumes are rounded to a whole number here, 2.5 becoming 3, whereas GravarVolumesNota stores
    // the value as given.
    ExecutarComando(QStringLiteral("update pv set pvvol = :0, pvpesobruto = :1, pvpesoliq = :2 where pvcod = :3 and "
                                   "pvempparcod = :4"),
                    QVariantList{qRound(Volumes), PesoBruto, PesoLiquido, Pedido, Empresa});
}

QString CodigoStatusPedido(const QString& Item)
{
    // In "AP  - Aceito Pendente" the match starts at position 3, so left(3) gives "AP " and
    // trimming leaves "AP". Text without the mark is returned whole, trimmed.
    const qsizetype fim = Item.indexOf(QLatin1String(" -"));
    return (fim < 0 ? Item : Item.left(fim)).trimmed();
}

QString SQLPedidosTransporte(const TFiltroTranspPedido& f, QVariantList& Valores)
{
    // The marks are numbered by position in this list, so whatever it held before must go first.
    Valores.clear();
    QString sql =
        QStringLiteral("select pvcod, pvempparcod, pvcliparcod, c.pardes, loccod, locdes, pvvltotal, ")
        + pesoProposto("pvpesobruto", "uvepesobruto") + QStringLiteral(" as pesobruto, ")
        + pesoProposto("pvpesoliq", "uvepesoliq")
        + QStringLiteral(" as pesoliq, tccod, tcdes, tctdoc, pvtranspparcod, t.pardes as transpdes, pvvlfreteentrega, "
                         "pvdtentrega, opnfcod, opnftopnfcod, pvcadhorario from pv join opnf on opnfcod = pvopnfcod and "
                         "opnfnat = 'S' and not pvsta in ('EX') join par c on c.parcod = pvcliparcod left join cli on "
                         "cliparcod = pvcliparcod left join loc on loccod = cliloccod left join tc on tccod = pvtccod ")
        + QString::fromLatin1(kItensPedido)
        + QStringLiteral("left join par t on t.parcod = pvtranspparcod where 1 = 1 ");
    // Appends the value and returns its mark: the first call gives ":0", the next ":1". Each call
    // must put its mark in the text exactly where that value belongs.
    const auto valor = [&](const QVariant& v) {
        Valores << v;
        return QStringLiteral(":%1").arg(Valores.size() - 1);
    };
    if (!f.QualquerData) {
        const QString coluna = f.TipoData == 1 ? QStringLiteral("pvdtentrega") : QStringLiteral("pvcadhorario");
        // Two declarators run in order, so the start takes the lower number. Calling valor twice
        // among the arguments of arg() would leave that order to the compiler.
        const QString inicio = valor(f.Inicio), fim = valor(f.Fim);
        sql += QStringLiteral("and cast(%1 as date) between %2 and %3 ").arg(coluna, inicio, fim);
    }
    if (f.Transportadora > 0)
        sql += QStringLiteral("and pvtranspparcod = ") + valor(f.Transportadora) + u' ';
    if (f.Entrega == 1)
        sql += QStringLiteral("and not pvdtentrega is null ");
    else if (f.Entrega == 2)
        sql += QStringLiteral("and pvdtentrega is null ");
    // With no status ticked the bound text is "{}", an empty PostgreSQL array, and "= any" of an
    // empty array is true for no row. With any date, carrier 7 and one status, the carrier is :0
    // and the statuses are :1.
    sql += QStringLiteral("and pvsta = any(cast(") + valor(f.Status.isEmpty() ? QStringLiteral("{}") : ListaTextos(f.Status))
           + QStringLiteral(" as text[])) ");
    return sql + QStringLiteral("group by pvcod, pvempparcod, c.pardes, loccod, locdes, tccod, tcdes, tctdoc, "
                                "t.pardes, opnfcod, opnftopnfcod order by pvcod, pvempparcod");
}

void GravarTransportePedidos(const QList<TTransportePedido>& Pedidos)
{
    // Only the address matters: it is unique to this function and the same in every call, which
    // identifies the owner of the transaction.
    static const char dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        for (const TTransportePedido& p : Pedidos) {
            // A null carrier, or one that does not convert to a number, becomes 0; it skips the
            // check below and is stored as null.
            const int transp = p.Transportadora.isNull() ? 0 : p.Transportadora.toInt();
            if (transp > 0
                && !ExisteRegistro(QStringLiteral("select 1 from forn join par on forparcod = parcod and parsit = 'A' "
                                                  "and fortforcod = 'TR' and parcod = :0"),
                                   transp))
                throw ETransporte(QStringLiteral("Pedido %1: a transportadora %2 não está cadastrada ou não está ativa.")
                                      .arg(p.Pedido)
                                      .arg(transp)
                                      .toStdString());
            // Clearing the carrier sends a null that still has the type int, so the parameter
            // keeps its type.
            ExecutarComando(QStringLiteral("update pv set pvtranspparcod = :0, pvvlfreteentrega = :1, pvdtentrega = :2 "
                                           "where pvcod = :3 and pvempparcod = :4"),
                            QVariantList{transp > 0 ? QVariant(transp) : QVariant(QMetaType::fromType<int>()),
                                         p.Frete, p.Entrega, p.Pedido, p.Empresa});
        }
    });
}

bool NotaAutorizada(int Nota)
{
    // Null model or protocol becomes '' before the comparison; without coalesce the test would
    // yield null rather than a plain false.
    return ExisteRegistro(QStringLiteral("select 1 from nf join nfe on nfenfcod = nfcod where nfcod = :0 and "
                                         "trim(coalesce(nfmodelo, '')) = '55' and trim(coalesce(nfe_infprot_nprot, '')) "
                                         "<> ''"),
                          Nota);
}

void GravarVolumesNota(int Nota, double Volumes, double PesoBruto, double PesoLiquido, const QString& Especie)
{
    if (Volumes < 0 || PesoBruto < 0 || PesoLiquido < 0)
        throw ETransporte("Volumes e pesos não podem ser negativos.");
    // The protocol is tested by the update itself: a note authorised after the screen loaded it is not changed.
    const QVariant gravada = AbrirConsultaValor(
        QStringLiteral("update nf set nfpesobruto = :0, nfpesoliq = :1, nfvol = :2, nfespecievolume = :3 where nfcod = "
                       ":4 and not (trim(coalesce(nfmodelo, '')) = '55' and exists (select 1 from nfe where nfenfcod = "
                       "nf.nfcod and trim(coalesce(nfe_infprot_nprot, '')) <> '')) returning nfcod"),
        QVariantList{PesoBruto, PesoLiquido, Volumes, Especie.toUpper(), Nota});
    // The update returns the code of the row it changed. NotaAutorizada runs only after a refusal,
    // to choose between the two messages; it plays no part in the decision.
    if (gravada.toInt() != Nota) // no row: 0
        throw ETransporte(NotaAutorizada(Nota) ? kMensagemNotaAutorizada : "Nota fiscal não encontrada.");
}

void GravarLotesNota(const TChaveNota& n, const QVariant& DataSaida, const QVariant& PesoBruto,
                     const QVariant& PesoLiquido, const QVariant& Volumes, const QList<TLoteItem>& Lotes)
{
    // All lots are measured before the transaction opens, so a text too long is refused with
    // nothing to undo.
    for (const TLoteItem& l : Lotes)
        if (l.Lote.size() > 254)
            throw ETransporte("O lote tem no máximo 254 caracteres.");
    static const char dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // Writes nfpesob and nfpesol, which are not the columns nfpesobruto and nfpesoliq that
        // GravarVolumesNota fills.
        ExecutarComando(QStringLiteral("update nf set nfdsai = :0, nfpesob = :1, nfpesol = :2, nfvol = :3 where "
                                       "nfempparcod = :4 and nfparcod = :5 and nfnum = :6 and nfserie = :7"),
                        QVariantList{DataSaida, PesoBruto, PesoLiquido, Volumes, n.Empresa, n.Parceiro, n.Numero,
                                     n.Serie});
        for (const TLoteItem& l : Lotes)
            ExecutarComando(QStringLiteral("update nfi set nfi_lote = :0 where nfinfempparcod = :1 and nfinfparcod = :2 "
                                           "and nfinfnum = :3 and nfinfserie = :4 and nfipprocod = :5 and "
                                           "nfipuvessegcod = :6"),
                            QVariantList{l.Lote, n.Empresa, n.Parceiro, n.Numero, n.Serie, l.Produto, l.Embalagem});
    });
}

QString ProjetoControleLote(int Itens)
{
    // The limit belongs to the short sheet: 12 items give CtrlLote.RAV, 13 give CtrlLote2.RAV.
    return Itens > 12 ? QStringLiteral("CtrlLote2.RAV") : QStringLiteral("CtrlLote.RAV");
}

QString SQLNotasCtrlTransp(const TFiltroCtrlTransp& f, QVariantList& Valores)
{
    Valores.clear();
    QString sql = QStringLiteral(
        "select cast('' as char(1)) as check, nfnum, nfserie, nfparcod, c.pardes, nfdemi, nfvc, nfpvcarcod, m.pardes as "
        "motdes, nfempparcod from nf join opnf on opnfcod = nfopnfcod and opnfnat = 'S' and opnftopnfcod = 'VE' left "
        "join par c on c.parcod = nfparcod left join par m on m.parcod = nfmotcod where nfsta <> 'EX' ");
    const auto valor = [&](const QVariant& v) {
        Valores << v;
        return QStringLiteral(":%1").arg(Valores.size() - 1);
    };
    // Numbers of 0 or less and blank text mean no condition, so they add neither text nor value
    // and the following marks move down.
    if (f.Numero > 0)
        sql += QStringLiteral("and nfnum = ") + valor(f.Numero) + u' ';
    if (!f.Serie.trimmed().isEmpty())
        sql += QStringLiteral("and nfserie = ") + valor(f.Serie.trimmed()) + u' ';
    if (f.Cliente > 0)
        sql += QStringLiteral("and nfparcod = ") + valor(f.Cliente) + u' ';
    if (f.Motorista > 0)
        sql += QStringLiteral("and nfmotcod = ") + valor(f.Motorista) + u' ';
    if (f.Carga > 0)
        sql += QStringLiteral("and nfpvcarcod = ") + valor(f.Carga) + u' ';
    static const char* const datas[] = {"nfdlan", "nfdemi", "nfdsai"};
    if (!f.QualquerData) {
        const QString inicio = valor(f.Inicio), fim = valor(f.Fim);
        // A column name cannot be bound, so it comes from the fixed table; qBound keeps the index
        // inside it, 7 being taken as 2.
        sql += QStringLiteral("and cast(%1 as date) between %2 and %3 ")
                   .arg(QString::fromLatin1(datas[qBound(0, f.TipoData, 2)]), inicio, fim);
    }
    // Blank counts as 0. On a bad number the exception leaves Valores holding the earlier filters'
    // values, so the list must not be used then.
    const auto numero = [](const QString& t) {
        if (t.trimmed().isEmpty())
            return 0.0;
        double v = 0;
        if (!TryStrToFloat(t.trimmed(), v))
            throw ETransporte(QStringLiteral("Valor inválido: %1").arg(t.trimmed()).toStdString());
        return v;
    };
    const bool entre = f.CondicaoValor == 2;
    // Valor2 counts only for "between". With just Valor2 = 500 typed, the blank first value gives
    // between 0 and 500.
    if (!f.Valor1.trimmed().isEmpty() || (entre && !f.Valor2.trimmed().isEmpty())) {
        const QString coluna = QStringLiteral("and cast(coalesce(nfvc, 0) as numeric(14,4)) ");
        const QString v1 = valor(numero(f.Valor1));
        if (entre) {
            const QString v2 = valor(numero(f.Valor2));
            sql += coluna + QStringLiteral("between %1 and %2 ").arg(v1, v2);
        } else
            sql += coluna + (f.CondicaoValor == 1 ? QStringLiteral("< ") : QStringLiteral(">= ")) + v1 + u' ';
    }
    static const char* const ordens[] = {"nfdlan", "nfdemi", "nfdsai", "nfparcod", "nfpvcarcod"};
    // The direction applies to the chosen column alone; the columns after it stay ascending and
    // order the rows that tie.
    const QString sentido = f.Crescente ? QString() : QStringLiteral(" desc");
    return sql + QStringLiteral("order by ") + QString::fromLatin1(ordens[qBound(0, f.Ordem, 4)]) + sentido
           + QStringLiteral(", nfempparcod, nfnum, nfserie");
}

void AlterarMotoristaNotas(int Motorista, const QList<TChaveNota>& Notas)
{
    static const char dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // The four parts of the key are bound in the order of this statement, number first, unlike
        // the company-first order of GravarLotesNota.
        for (const TChaveNota& n : Notas)
            ExecutarComando(QStringLiteral("update nf set nfmotcod = :0 where nfnum = :1 and nfempparcod = :2 and "
                                           "nfserie = :3 and nfparcod = :4"),
                            QVariantList{Motorista, n.Numero, n.Empresa, n.Serie, n.Parceiro});
    });
}

const QByteArray& SequenciaEtiquetaVolume()
{
    // The length 14 is given because the third byte is NUL, where a plain C string would end. The
    // \x30 is spelt out because a bare 0 after \x1b would be read as one more hex digit.
    static const QByteArray s("\x1bx\x00\x1bP\x1b\x0f\x1bO\x1b\x30\x1bJ\x02", 14);
    return s;
}

void ImprimirEtiquetasVolume(TImpressaoMatricial& m, const TEtiquetaVolume& e)
{
    // With no columns the inner loop would never advance k and the outer one would not end.
    if (e.Colunas < 1)
        throw ETransporte("O layout de etiqueta não tem colunas.");
    const auto coluna = [](const QString& t) { return AlinharTexto(t, 56, u'e', true); };
    const auto linha = [&](const QString& t, int colunas) { return coluna(t).repeated(colunas); };
    const QString a = QStringLiteral("NOTA FISCAL: ") + FormatFloat(QStringLiteral("#000000"), e.Numero);
    bool curta = e.PrimeiraImpressao;
    // k advances only in the inner loop, once per label. 5 volumes in 2 columns give rows 1-2, 3-4
    // and 5 alone; 0 volumes print nothing.
    for (int k = 1; k <= e.Volumes;) {
        const int colunas = qMin(e.Colunas, e.Volumes - k + 1);
        QString volumes;
        for (int c = 0; c < colunas; ++c, ++k)
            volumes += coluna(QStringLiteral("%1 de %2 Volume(s)").arg(k).arg(e.Volumes));
        m.ImprimirLinha(m.Expandir(linha(a, colunas)));
        m.ImprimirLinha(linha(e.Fantasia, colunas));
        m.ImprimirLinha(linha(e.Rua, colunas));
        // The short form takes 6 lines instead of 8: district and city share one line and one line
        // closes the row instead of two. Only the first row can use it, since curta is cleared
        // here.
        if (curta) {
            m.ImprimirLinha(linha(e.Bairro + u' ' + e.Cidade, colunas));
            m.ImprimirLinha(volumes);
            m.ImprimirLinha(QString(colunas, u' '));
            curta = false;
            continue;
        }
        m.ImprimirLinha(linha(e.Bairro, colunas));
        m.ImprimirLinha(m.Expandir(linha(e.Cidade, colunas)));
        m.ImprimirLinha(volumes);
        m.ImprimirLinha(QString());
        m.ImprimirLinha(QString());
    }
}

} // namespace tavoren
