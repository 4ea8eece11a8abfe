/*
 * Builds the SQL of the order list and turns its rows into a flat list of nodes linked by index,
 * each with its own mark. Montar fills nodes, orders and group totals in a single pass; afterwards
 * Alternar and MarcarIndisponivel change only marks and the free totals, so the indexes kept in
 * Pai, Filhos and Linha hold until the next Montar. Both of these return what moved as a signed
 * difference and end by recomputing the free totals from the marks. Montar needs its rows sorted
 * as SQLPedidosCarga sorts them, because a group starts at a change of code.
 */
#include "UnArvoreCarga.h"

#include "framework/data/FormatoNumero.h"
#include "sales/admin/UnServicoMontagemCarga.h"

#include <functional>

namespace tavoren {

namespace {

// Text longer than n is kept whole, so a long value pushes the columns after it to the right
// instead of losing characters.
QString esquerda(const QString& s, int n)
{
    return s.leftJustified(n, u' ');
}

QString direita(const QString& s, int n)
{
    return s.rightJustified(n, u' ');
}

QString numero(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

// Code 42 gives "00000042" and two spaces, which separate it from the description that follows.
QString codigoGrupo(int c)
{
    return esquerda(FormatFloat(QStringLiteral("00000000"), c), 10);
}

} // namespace

// One row comes out per order: its lines with a quantity to load are joined and grouped, so an
// order with no such line drops out. The weight is pvpesobruto when above zero, otherwise the sum
// over the lines; with pvpesobruto 0, 2 pieces of 5 and 1 piece of 3 give 13.
QString SQLPedidosCarga(bool DaCarga, bool ConferenciaCega, const TFiltroCarga& Filtro)
{
    QString sql = QStringLiteral(
        "select pvcod, pvpedcli, pvcadhorario as pvdlanc, pvcliparcod, count(*) as qtdeitens, "
        "coalesce(sum(pviqtdeatecar * pvivlven), 0) as valor, case when coalesce(pvpesobruto, 0) > 0 then pvpesobruto "
        "else coalesce(sum(uvepesobruto * pviqtdeatecar), 0) end as peso, coalesce(sum(uvevolume * pviqtdeatecar), 0) "
        "as volume, coalesce(pvcarcod, 0) as pvcarcod, coalesce(rotacod, 0) as rotacod, rotades, coalesce(loccod, 0) "
        "as loccod, locdes, par.pardes, par.parfan, opnfcod, opnftopnfcod, (select nfnum from nf where nfpvcod = pvcod "
        "order by nfnum limit 1) as nfnum, pvempparcod from pv join pvi on pvipvcod = pvcod and pvipvempparcod = "
        "pvempparcod and pviqtdeatecar > 0 join pro on procod = pviprocod left join uve on uvecod = "
        "f_embalagem_da_linha(pviuvecod, pviprocod, pviuvessegcod, pvempparcod) join cli on cliparcod = pvcliparcod "
        "join par on par.parcod = pvcliparcod left join cliend on cliendcod = pvcliendcod left join loc on loccod = "
        "case when coalesce(pvcliendcod, 0) > 0 then cliendloccod else cliloccod end left join rota on locrotacod = "
        "rotacod join opnf on opnfcod = pvopnfcod where (pvcanal <> 'BL' or pvcanal is null) and pvsta <> 'EX' and "
        "(pvbloq = 'N' or pvbloq is null) and (pvdtprog <= now() or pvdtprog is null) ");
    // A load's own orders are listed by the load alone: neither the loadable condition nor the
    // filters apply to them.
    if (DaCarga)
        sql += QStringLiteral("and pvcarcod = :0 ");
    else {
        sql += QStringLiteral("and (pvcarcod is null or pvcarcod = 0) and ") + CondicaoPedidoCarregavel(ConferenciaCega);
        // Counts only the lists that are given, so the numbers have no gaps: with Empresas empty,
        // Vendedores becomes :0 and Grupos :1. The caller must bind the non-empty lists alone, in
        // this same order.
        int n = 0;
        const TFiltroCarga& f = Filtro;
        for (const auto& [lista, coluna] : {std::pair{&f.Empresas, "pvempparcod"}, {&f.Vendedores, "pvrcaparcod"},
                                             {&f.Grupos, "cli_cg_codigo"}})
            if (!lista->isEmpty())
                sql += QStringLiteral("and %1 = any(cast(string_to_array(:%2, ',') as integer[])) ")
                           .arg(QLatin1String(coluna))
                           .arg(n++);
    }
    // Montar relies on this order: rows of one route, locality and client must be adjacent, or a
    // group would open more than once.
    return sql + QStringLiteral("group by pvcod, pvempparcod, rotacod, rotades, loccod, locdes, par.pardes, par.parfan, "
                                "opnfcod, opnftopnfcod order by rotacod, loccod, pvcliparcod, pvcod");
}

// Sinal -1 takes t away again, which is how orders leaving the load yield negative totals.
void TTotaisArvore::Somar(const TTotaisArvore& t, int Sinal)
{
    Pedidos += Sinal * t.Pedidos;
    Entregas += Sinal * t.Entregas;
    Valor += Sinal * t.Valor;
    Peso += Sinal * t.Peso;
    Volume += Sinal * t.Volume;
}

void TArvoreCarga::Limpar()
{
    m_nos.clear();
    m_pedidos.clear();
    m_grupos.clear();
    m_livres = {};
}

// Returns the index, which is the node's identity here. Callers must keep indexes rather than
// references while building, since each append may move the list in memory. A pai of -1 makes a
// root, which no Filhos list holds.
int TArvoreCarga::novoNo(int nivel, int codigo, int pai, const QString& texto)
{
    TNoCarga n;
    n.Nivel = nivel;
    n.Codigo = codigo;
    n.Pai = pai;
    n.Texto = texto;
    m_nos << n;
    const int i = int(m_nos.size()) - 1;
    if (pai >= 0)
        m_nos[pai].Filhos << i;
    return i;
}

// The fields are padded to fixed widths so that the texts of sibling orders line up. An order
// without an invoice has Nota 0 and gets the shorter form without the NF column.
QString TArvoreCarga::TextoPedido(const TPedidoArvore& p)
{
    const QString resto = QStringLiteral("VALOR:") + direita(numero(p.Valor), 9) + QStringLiteral("  OPER:")
                          + esquerda(QString::number(p.Operacao) + u'-' + p.TipoOperacao, 10) + QStringLiteral("DT:")
                          + esquerda(p.Lancamento.toString(QStringLiteral("dd/MM/yyyy")), 12)
                          + QStringLiteral("QT.ITENS:") + esquerda(FormatFloat(QStringLiteral("000"), p.Itens), 5)
                          + QStringLiteral("  PESO:") + direita(numero(p.Peso), 9) + QStringLiteral("  VOL:")
                          + direita(numero(p.Volume), 9);
    const QString pedido = esquerda(FormatFloat(QStringLiteral("#0000"), p.Pedido), 7) + QStringLiteral("EMP:")
                           + QString::number(p.Empresa) + QStringLiteral("  ");
    if (p.Nota < 1)
        return QStringLiteral("PEDIDO:") + pedido + resto;
    return QStringLiteral("PEDIDO: ") + pedido + QStringLiteral("NF:")
           + esquerda(FormatFloat(QStringLiteral("#0000"), p.Nota), 7) + resto;
}

// Counts a delivery for each sale order on its own. Montar and recalcularLivres replace that
// figure, because they count deliveries by client node.
TTotaisArvore TArvoreCarga::TotaisPedido(const TPedidoArvore& p)
{
    TTotaisArvore t;
    t.Pedidos = 1;
    t.Entregas = p.TipoOperacao == QLatin1String("VE") ? 1 : 0;
    t.Valor = p.Valor;
    t.Peso = p.Peso;
    t.Volume = p.Volume;
    return t;
}

void TArvoreCarga::Montar(TDataSet& Pedidos, int Carga)
{
    Limpar();
    int rota = -1, localidade = -1, cliente = -1;
    // The open groups' totals, stored when the group closes; a group of code 0 or less keeps none.
    TTotalGrupo abertos[3];
    // The node of the group open at each level; -1 while none is open, which makes closing it do
    // nothing.
    int nosAbertos[3] = {-1, -1, -1};
    QList<int> grupoDoNo;
    // Appends the totals and the node index together, so entry i of one list belongs to entry i of
    // the other; Grupo depends on that. Groups are stored in the order they close, not in tree
    // order.
    auto fechar = [&](int nivel) {
        if (nosAbertos[nivel] >= 0 && abertos[nivel].Codigo > 0) {
            m_grupos << abertos[nivel];
            grupoDoNo << nosAbertos[nivel];
        }
        nosAbertos[nivel] = -1;
    };
    // Without this flag a first row with code 0 would equal the starting values below, and no
    // group node would be made to hold its orders.
    bool primeira = true;
    int rotaAtual = 0, locAtual = 0, cliAtual = 0;
    // The fields found once: the list may hold thousands of orders.
    TField &fPedido = Pedidos[u"pvcod"], &fEmpresa = Pedidos[u"pvempparcod"], &fCliente = Pedidos[u"pvcliparcod"],
           &fCarga = Pedidos[u"pvcarcod"], &fItens = Pedidos[u"qtdeitens"], &fNota = Pedidos[u"nfnum"],
           &fRota = Pedidos[u"rotacod"], &fLocalidade = Pedidos[u"loccod"], &fOperacao = Pedidos[u"opnfcod"],
           &fTipoOperacao = Pedidos[u"opnftopnfcod"], &fRotaDes = Pedidos[u"rotades"],
           &fLocalidadeDes = Pedidos[u"locdes"], &fClienteDes = Pedidos[u"pardes"],
           &fClienteFan = Pedidos[u"parfan"], &fLancamento = Pedidos[u"pvdlanc"], &fValor = Pedidos[u"valor"],
           &fPeso = Pedidos[u"peso"], &fVolume = Pedidos[u"volume"];
    m_pedidos.reserve(Pedidos.RecordCount());
    for (Pedidos.First(); !Pedidos.Eof(); Pedidos.Next()) {
        TPedidoArvore p;
        p.Pedido = fPedido.AsInteger();
        p.Empresa = fEmpresa.AsInteger();
        p.Cliente = fCliente.AsInteger();
        p.Carga = fCarga.AsInteger();
        p.Itens = fItens.AsInteger();
        p.Nota = fNota.AsInteger();
        p.Rota = fRota.AsInteger();
        p.Localidade = fLocalidade.AsInteger();
        p.Operacao = fOperacao.AsInteger();
        p.TipoOperacao = fTipoOperacao.AsString().trimmed();
        p.RotaDes = fRotaDes.AsString();
        p.LocalidadeDes = fLocalidadeDes.AsString();
        p.ClienteDes = fClienteDes.AsString();
        p.ClienteFan = fClienteFan.AsString();
        p.Lancamento = fLancamento.AsDateTime();
        p.Valor = fValor.AsFloat();
        p.Peso = fPeso.AsFloat();
        p.Volume = fVolume.AsFloat();
        m_pedidos << p;

        // Each level breaks on its own code against the previous row only.
        bool novoCliente = false;
        if (primeira || p.Rota != rotaAtual) {
            fechar(0);
            rota = novoNo(0, p.Rota, -1, QStringLiteral("ROTA: ") + codigoGrupo(p.Rota) + p.RotaDes);
            nosAbertos[0] = rota;
            abertos[0] = {u'R', p.Rota, {}};
        }
        if (primeira || p.Localidade != locAtual) {
            fechar(1);
            localidade = novoNo(1, p.Localidade, rota, QStringLiteral("LOCALIDADE: ") + codigoGrupo(p.Localidade)
                                                           + p.LocalidadeDes);
            nosAbertos[1] = localidade;
            abertos[1] = {u'L', p.Localidade, {}};
        }
        if (primeira || p.Cliente != cliAtual) {
            fechar(2);
            cliente = novoNo(2, p.Cliente, localidade, QStringLiteral("CLIENTE: ") + codigoGrupo(p.Cliente)
                                                           + p.ClienteDes + QStringLiteral("   FANTASIA: ")
                                                           + p.ClienteFan);
            nosAbertos[2] = cliente;
            abertos[2] = {u'C', p.Cliente, {}};
            novoCliente = true;
        }
        primeira = false;
        rotaAtual = p.Rota;
        locAtual = p.Localidade;
        cliAtual = p.Cliente;

        const int no = novoNo(3, p.Pedido, cliente, TextoPedido(p));
        // The order was appended just above, so its row is the last one.
        m_nos[no].Linha = int(m_pedidos.size()) - 1;
        // The test for Carga above 0 keeps orders on no load, whose Carga is 0, from coming up
        // marked when the tree is built without a load.
        if (Carga > 0 && p.Carga == Carga) {
            m_nos[no].Marca = 1;
            marcarPais(no);
        }
        TTotaisArvore t = TotaisPedido(p);
        // A delivery is a client with a sale: counted once per client node.
        t.Entregas = p.TipoOperacao == QLatin1String("VE") && novoCliente ? 1 : 0;
        // One row counts in its route, its locality and its client at once, so no level has to be
        // summed from the one below.
        for (TTotalGrupo& g : abertos)
            g.Totais.Somar(t);
    }
    // The last groups have no following row to close them. With an empty list nothing is open and
    // nothing is stored.
    for (int nivel = 2; nivel >= 0; --nivel)
        fechar(nivel);
    m_grupoDoNo = grupoDoNo;
    recalcularLivres();
}

// Goes by client node because the delivery is counted there: two free sale orders of one client
// add 2 orders and 1 delivery. Only mark 1 takes an order out, so an unavailable one on no load
// still counts, while one already on a load never does, marked or not.
void TArvoreCarga::recalcularLivres()
{
    m_livres = {};
    for (const TNoCarga& cliente : m_nos) {
        if (cliente.Nivel != 2)
            continue;
        bool entrega = false;
        for (int f : cliente.Filhos) {
            const TNoCarga& n = m_nos[f];
            const TPedidoArvore& p = m_pedidos[n.Linha];
            if (p.Carga != 0 || n.Marca == 1)
                continue;
            TTotaisArvore t = TotaisPedido(p);
            t.Entregas = 0;
            m_livres.Somar(t);
            entrega = entrega || p.TipoOperacao == QLatin1String("VE");
        }
        m_livres.Entregas += entrega ? 1 : 0;
    }
}

// The level is tested as well as the code, since a route, locality or client may carry the same
// number as an order.
int TArvoreCarga::NoPedido(int Pedido) const
{
    for (int i = 0; i < m_nos.size(); ++i)
        if (m_nos[i].Nivel == 3 && m_nos[i].Codigo == Pedido)
            return i;
    return -1;
}

// The pointer leads into m_grupos, so it must not be kept across another Montar.
const TTotalGrupo* TArvoreCarga::Grupo(int No) const
{
    for (int i = 0; i < m_grupoDoNo.size(); ++i)
        if (m_grupoDoNo[i] == No)
            return &m_grupos[i];
    return nullptr;
}

// An order node yields itself, which lets Alternar treat a single order and a whole group alike.
void TArvoreCarga::ordensAbaixo(int no, QList<int>& ordens) const
{
    if (m_nos[no].Nivel == 3) {
        ordens << no;
        return;
    }
    for (int f : m_nos[no].Filhos)
        ordensAbaixo(f, ordens);
}

// No check of siblings is needed: one marked order is enough to mark all its ancestors.
void TArvoreCarga::marcarPais(int no)
{
    for (int p = m_nos[no].Pai; p >= 0; p = m_nos[p].Pai)
        m_nos[p].Marca = 1;
}

// Climbs until an ancestor still has a marked child; that one and those above it rightly stay
// marked. An unavailable child (2) does not hold its parent.
void TArvoreCarga::desmarcarPais(int no)
{
    for (int p = m_nos[no].Pai; p >= 0; p = m_nos[p].Pai) {
        bool algum = false;
        for (int f : m_nos[p].Filhos)
            algum = algum || m_nos[f].Marca == 1;
        if (algum)
            return;
        m_nos[p].Marca = 0;
    }
}

TTotaisArvore TArvoreCarga::Alternar(int No)
{
    TTotaisArvore movido;
    if (No < 0 || No >= m_nos.size() || m_nos[No].Marca == 2)
        return movido;
    QList<int> ordens;
    ordensAbaixo(No, ordens);
    // Read once, before the loop changes any mark. A group whose orders are marked 1, 0 and 2 is
    // itself marked, so the first call unmarks one order and returns -1 order; the next marks the
    // two available ones and returns +2.
    const bool desmarcar = m_nos[No].Marca == 1;
    for (int o : ordens) {
        TNoCarga& n = m_nos[o];
        if (desmarcar && n.Marca == 1) {
            n.Marca = 0;
            movido.Somar(TotaisPedido(m_pedidos[n.Linha]), -1);
        } else if (!desmarcar && n.Marca == 0) {
            n.Marca = 1;
            movido.Somar(TotaisPedido(m_pedidos[n.Linha]));
        }
    }
    // The group nodes below follow their orders; the node itself and its parents too.
    std::function<bool(int)> acertar = [&](int no) {
        if (m_nos[no].Nivel == 3)
            return m_nos[no].Marca == 1;
        bool algum = false;
        // The recursive call stands before the "or" so that it runs for every child; the other way
        // round, siblings after the first marked one would keep old marks.
        for (int f : m_nos[no].Filhos)
            algum = acertar(f) || algum;
        m_nos[no].Marca = algum ? 1 : 0;
        return algum;
    };
    // A group whose orders are all unavailable ends up unmarked again, because the result comes
    // from the orders and not from the click.
    const bool marcado = acertar(No);
    if (marcado)
        marcarPais(No);
    else
        desmarcarPais(No);
    recalcularLivres();
    return movido;
}

// An order outside the tree changes nothing. Only a marked order gives negative totals, so the old
// mark must be read before it is overwritten; a second call for the same order returns zeros.
TTotaisArvore TArvoreCarga::MarcarIndisponivel(int Pedido)
{
    TTotaisArvore movido;
    const int no = NoPedido(Pedido);
    if (no < 0)
        return movido;
    if (m_nos[no].Marca == 1)
        movido.Somar(TotaisPedido(m_pedidos[m_nos[no].Linha]), -1);
    m_nos[no].Marca = 2;
    desmarcarPais(no);
    recalcularLivres();
    return movido;
}

// The codes come in tree order. SoLivres leaves out orders that already carried a load when the
// list was read.
QList<int> TArvoreCarga::PedidosMarcados(bool SoLivres) const
{
    QList<int> r;
    for (const TNoCarga& n : m_nos)
        if (n.Nivel == 3 && n.Marca == 1 && (!SoLivres || m_pedidos[n.Linha].Carga == 0))
            r << n.Codigo;
    return r;
}

} // namespace tavoren
