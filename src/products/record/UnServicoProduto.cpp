/*
 * Saves a product and its dependent lists, all through the one TDMProduto the caller passes in. A
 * save checks and posts the rows in memory first, applies them inside a transaction, marks them as
 * saved only after the commit, and then reopens the product from the database. The full save
 * writes the product before its details, since they need its code; the two alternative-list
 * services write their own list alone and discard the product edits through GravarDetalhe.
 * Replication to other companies runs inside the full save, while duplication only fills rows for
 * a later one.
 */
#include "UnServicoProduto.h"

#include "UnDMProduto.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <stdexcept>

namespace tavoren {

int NovoCodigoEmbalagem() { return int(ObterProximoValorSequencia(QStringLiteral("uve_uvecod_seq"))); }

// ---- TServicoProdutoBase ------------------------------------------------------------------------------------------

void TServicoProdutoBase::GerarCodigosEmbalagens()
{
    TQuery& uve = m_dm.QUVE;
    // With nothing pending there is nothing to number or apply, so the method can be called on
    // every save.
    if (!uve.UpdatesPending())
        return;
    // The code goes into uveprocod below, which is why the full Gravar has no
    // AplicarDetalheChaveMestre call for QUVE. It calls this after the product is applied.
    const int produto = m_dm.CodigoProduto();
    {
        // Buscar leaves the list filtered to one type of packaging; a new row of the other type
        // would be missed without lifting that filter. The inner block ends both guards before the
        // rows are applied.
        TControlesDesligados controles(uve);
        TFiltroDesligado semFiltro(uve);
        for (uve.First(); !uve.Eof(); uve.Next()) {
            // With codes 12, 0 and -3, the first row keeps its code and the other two each draw a
            // new one.
            if (uve["uvecod"].AsInteger() >= 1)
                continue;
            uve.Edit();
            uve["uvecod"].SetAsInteger(NovoCodigoEmbalagem());
            uve["uveprocod"].SetAsInteger(produto);
            uve.Post();
        }
    }
    uve.ApplyUpdates();
}

void TServicoProdutoBase::GerarCodigosBarras()
{
    // The update below works on the uve table, not on the list in memory, so the packagings must
    // be applied first. Product 123 with packaging 4567 gives '0012304567'; packaging 123456 is
    // too long for five digits and gives '1' followed by '0000123456', eleven digits against ten,
    // so the two forms cannot meet.
    if (AbrirConsultaValor(QStringLiteral("select confgerarcodbarauto from conf where confempparcod = :0"),
                           ObterCodigoEmpresa())
            .toString()
        != QLatin1String("S"))
        return;
    // Only the packagings still without a barcode are read (a partial index finds them). The product code and the
    // packaging code, five digits each; a code of more than five digits is not cut to five (two packagings would
    // share a barcode): such a packaging takes its own code alone after a 1, which no pair of five digits gives.
    ExecutarComando(QStringLiteral(
        "update uve set uvecodbar = f_gerar_codbar(case when uveprocod between 0 and 99999 and uvecod between 0 and "
        "99999 then lpad(cast(uveprocod as text), 5, '0') || lpad(cast(uvecod as text), 5, '0') else '1' || "
        "lpad(cast(uvecod as text), 10, '0') end, 'EAN13') where (uvecodbar is null or uvecodbar = '')"));
}

// ---- TServicoCRUDProduto ------------------------------------------------------------------------------------------

namespace {

// The search list of the product registers: the company's products with their main packaging and supplier.
bool BuscarProduto(TDMProduto& dm)
{
    // The joins to est and marcas are inner, so a product without a stock row in this company, or
    // without a brand, is not listed; one without a main packaging or supplier still is. The
    // company goes in as a converted number, which leaves :0 for the description searched.
    const QString sql =
        QStringLiteral("select procod,prodes as descricao,uvedes as Embalagem,       marcasdes as Marca,proref as Ref,"
                       "       proncm as NCM, fpecodproforn as Cod_Fornecedor, uvecodbar as Cod_Barras from pro      "
                       "join est    on estprocod    = procod      join marcas on promarcascod = marcascod      "
                       "left join uve on uveprocod = procod and                       uvetipo = 'P'             "
                       "left join fpe on fpeprocod = procod                           and fpeempparcod = estempparcod"
                       "                       and fpetipo = 'P'        where estempparcod = ")
        + QString::number(ObterCodigoEmpresa().toInt()) + QStringLiteral(" and ") + QStringLiteral("      prodes like :0 ")
        + QStringLiteral("order by prodes");
    return MostrarPesquisaDataSource(sql, &dm.DsPro, &dm.QPro["prodes"], true);
}

// Runs `gravar` in one transaction and, once committed, re-opens the product as saved.
template <class F> void GravarDetalhe(TDMProduto& dm, TQuery& detalhe, const void* dono, F gravar)
{
    // The same owner pointer must go to Iniciar, Confirmar and Cancelar.
    TControleTransacao::Iniciar(dono);
    try {
        gravar();
        TControleTransacao::Confirmar(dono);
    } catch (...) {
        TControleTransacao::Cancelar(dono);
        throw;
    }
    // Only after the commit: on a failure the rows stay pending and can be saved again.
    detalhe.CommitUpdates();
    dm.QPro.CancelUpdates(); // posted for its rules only: this screen does not write it
    dm.QEst.CancelUpdates();
    // Read again by code, so the screen shows the stored product and not the discarded edits.
    dm.QPro.Open(dm.CodigoProduto());
}

} // namespace

bool TServicoCRUDProduto::Buscar()
{
    if (!BuscarProduto(m_dm))
        return false;
    // The filters are set only once a product was chosen; they decide which packagings and
    // suppliers the lists show for editing.
    m_dm.FiltrarEmbalagensPrincipais();
    m_dm.FiltrarFornecedoresPrincipais();
    return true;
}

void TServicoCRUDProduto::Novo()
{
    // Insert needs an open dataset, and before any search there is none; it is then opened on code
    // 0.
    if (!m_dm.QPro.Active())
        m_dm.QPro.Open(0);
    m_dm.QPro.Insert(); // its stock row comes along, and is replaced below by a fresh one
    m_dm.QEst.Insert();
    m_dm.QUVE.Insert();
    m_dm.QFPE.Insert();
}

void TServicoCRUDProduto::Alterar()
{
    m_dm.QPro.Edit();
    m_dm.QUVE.Edit(); // an empty list inserts
    m_dm.QFPE.Edit();
}

void TServicoCRUDProduto::Gravar()
{
    TQuery& uve = m_dm.QUVE;
    // All checks come before the first Post and outside the transaction, so a refusal reaches the
    // caller with the database untouched.
    m_dm.ValidarEmbalagensFornecedores();
    m_dm.ValidarCodigoBarras();
    ValidarCamposObrigatorios(uve);
    ValidarCamposObrigatorios(m_dm.QFPE);

    if (m_dm.QPro.IsEditing())
        m_dm.QPro.Post(); // its rules, its code, and the stock row with it
    // ApplyUpdates works on posted rows, so whatever is still being edited is posted here. QEst
    // usually went with the product above; the IsEditing test then passes over it.
    TQuery* detalhes[] = {&m_dm.QUVE, &m_dm.QFPE, &m_dm.QCB, &m_dm.QProCorte, &m_dm.QProConversao, &m_dm.QEst};
    for (TQuery* q : detalhes)
        if (q->IsEditing())
            q->Post();

    // An empty std::function tests false, so the hook is optional. If it throws, no transaction
    // has started and nothing needs rolling back.
    if (AntesDaTransacao)
        AntesDaTransacao();

    TControleTransacao::Iniciar(this);
    try {
        // First, because each detail below takes its product code from this row.
        m_dm.QPro.ApplyUpdates();
        const TField& codigo = m_dm.QPro["procod"];
        // Each call pairs a detail list with its own product column, so that a row entered for a
        // new product receives the code from QPro.
        AplicarDetalheChaveMestre(m_dm.QCB, codigo, m_dm.QCB["cbprocod"]);
        AplicarDetalheChaveMestre(m_dm.QEst, codigo, m_dm.QEst["estprocod"]);
        AplicarDetalheChaveMestre(m_dm.QFPE, codigo, m_dm.QFPE["fpeprocod"]);
        AplicarDetalheChaveMestre(m_dm.QProCorte, codigo, m_dm.QProCorte["procorteprincprocod"]);
        AplicarDetalheChaveMestre(m_dm.QProConversao, codigo, m_dm.QProConversao["proconvertprocod"]);
        // Packagings before barcodes: the barcode update reads uve rows from the table and builds
        // the barcode from uvecod, so a row not yet numbered and applied would get none.
        GerarCodigosEmbalagens();
        GerarCodigosBarras();
        // After QEst is applied, because the copy selects this company's stock row from the table;
        // for a new product it would otherwise find nothing to copy.
        if (ReplicarEmpresas)
            TServicoProdutoEmpresa(m_dm, ObterCodigoEmpresa().toInt()).Replicar(ReplicarFornecedores);
        TControleTransacao::Confirmar(this);
    } catch (...) {
        TControleTransacao::Cancelar(this);
        // Nothing was written: the product goes back to the clerk as typed, a new one still new.
        if (!m_dm.QPro.IsEditing() && m_dm.QPro.UpdatesPending())
            m_dm.QPro.RetomarEdicao();
        throw;
    }
    // Kept outside the try and after Confirmar: marking the rows as saved before a rollback would
    // lose the pending changes the user needs for a second attempt.
    for (TQuery* q : {&m_dm.QPro, &m_dm.QCB, &m_dm.QEst, &m_dm.QFPE, &m_dm.QProCorte, &m_dm.QProConversao, &m_dm.QUVE})
        q->CommitUpdates();
    // The product as saved (with the values the database filled in), and through its after-scroll every list.
    m_dm.QPro.Open(m_dm.CodigoProduto());
}

// ---- TServicoCRUDProdutoUVE / TServicoCRUDProdutoFPE ----------------------------------------------------------------

bool TServicoCRUDProdutoUVE::Buscar()
{
    if (!BuscarProduto(m_dm))
        return false;
    m_dm.FiltrarEmbalagensAlternativas();
    return true;
}

void TServicoCRUDProdutoUVE::Alterar()
{
    // Editing the product lets its rules run when Gravar posts it; GravarDetalhe then cancels the
    // change instead of writing it.
    m_dm.QPro.Edit();
}

void TServicoCRUDProdutoUVE::Gravar()
{
    TQuery& uve = m_dm.QUVE;
    // Posted before the checks, so the row still being typed counts as part of the list.
    if (uve.IsEditing())
        uve.Post();
    Validar::DataSetNaoVazio(uve, QStringLiteral("Informe a(s) embalagem(s) Alternativas deste produto."));
    m_dm.ValidarCodigoBarras();
    ValidarCamposObrigatorios(uve);
    if (m_dm.QPro.IsEditing())
        m_dm.QPro.Post();
    // Numbering first, then barcodes, for the same reason as in the full save; if either throws,
    // both are rolled back.
    GravarDetalhe(m_dm, uve, this, [this] {
        GerarCodigosEmbalagens();
        GerarCodigosBarras();
    });
    // GravarDetalhe has reopened the product, so the list is narrowed to the alternative
    // packagings again.
    m_dm.FiltrarEmbalagensAlternativas();
}

bool TServicoCRUDProdutoFPE::Buscar()
{
    if (!BuscarProduto(m_dm))
        return false;
    // Same search as the other registers; only the filter afterwards differs, here the alternative
    // suppliers.
    m_dm.FiltrarFornecedoresAlternativos();
    return true;
}

void TServicoCRUDProdutoFPE::Alterar()
{
    m_dm.QPro.Edit();
}

void TServicoCRUDProdutoFPE::Gravar()
{
    TQuery& fpe = m_dm.QFPE;
    if (fpe.IsEditing())
        fpe.Post();
    // Runs after the Post above, so a single supplier just typed is enough to pass.
    Validar::DataSetNaoVazio(fpe, QStringLiteral("Informe o(s) fornecedor(s) Alternativo(s) deste produto."));
    ValidarCamposObrigatorios(fpe);
    if (m_dm.QPro.IsEditing())
        m_dm.QPro.Post();
    // Supplier rows have no code of their own to draw; they only need the product's code before
    // being applied.
    GravarDetalhe(m_dm, fpe, this, [this, &fpe] { AplicarDetalheChaveMestre(fpe, m_dm.QPro["procod"], fpe["fpeprocod"]); });
    m_dm.FiltrarFornecedoresAlternativos();
}

// ---- TServicoProdutoEmpresa ---------------------------------------------------------------------------------------

void TServicoProdutoEmpresa::Replicar(bool Fornecedores)
{
    const int produto = m_dm.CodigoProduto();
    // Pairs each other company with the source company's single stock row; if that row is missing,
    // nothing is inserted. With companies 1, 2 and 3, source 1 and a row already in 2, only 3
    // receives one, because the conflict clause skips 2. Quantities are not among the columns.
    ExecutarComando(
        QStringLiteral("insert into est (estempparcod, estprocod, estappcod, estcecod, estdispven, estdispfv, "
                       "estforalinha, estgenero, estrenasem, estclassiffiscal, estendresumido, estenddeposito, "
                       "estendrua, estendpredio, estendnivel, estendapto) "
                       "select empparcod, estprocod, estappcod, estcecod, estdispven, estdispfv, estforalinha, "
                       "estgenero, estrenasem, estclassiffiscal, estendresumido, estenddeposito, estendrua, "
                       "estendpredio, estendnivel, estendapto "
                       "from emp join est on estempparcod = :0 and estprocod = :1 where empparcod <> :2 "
                       "order by empparcod on conflict (estempparcod, estprocod) do nothing"),
        QVariantList{m_empresa, produto, m_empresa});
    // The list of companies below is read before the first insert. If each row were tested on its
    // own, the first supplier copied would make the company look supplied and the rest would be
    // left out.
    if (!Fornecedores)
        return;

    // The companies are chosen before any row is copied: a company gets every row or none.
    const auto empresas = CriarQueryAberta(
        QStringLiteral("select empparcod from emp where empparcod <> :0 and not exists "
                       "(select 1 from fpe where fpeempparcod = empparcod and fpeprocod = :1) order by empparcod"),
        QVariantList{m_empresa, produto});
    TQuery& fpe = m_dm.QFPE;
    // The order must match placeholders :1 to :5 of the insert below; :0 is the target company,
    // put in front of them.
    const int colunas[] = {fpe["fpeprocod"].Index(), fpe["fpeforparcod"].Index(), fpe["fpetipo"].Index(),
                           fpe["fpemult"].Index(), fpe["fpecodproforn"].Index()};
    // One insert for each company and supplier row: two companies and three suppliers make six.
    // The rows come from the list in memory, not from the table.
    for (empresas->First(); !empresas->Eof(); empresas->Next())
        for (int i = 0; i < fpe.RecordCount(); ++i) {
            QVariantList valores{empresas->Fields(0).Value()};
            for (int c : colunas)
                valores << fpe.RecordValue(i, c);
            ExecutarComando(QStringLiteral("insert into fpe (fpeempparcod,fpeprocod,fpeforparcod,fpetipo,fpemult,"
                                           "fpecodproforn) values (:0,:1,:2,:3,:4,:5) on conflict do nothing"),
                            valores);
        }
}

// ---- TServicoDuplicarProduto --------------------------------------------------------------------------------------

TServicoDuplicarProduto::TServicoDuplicarProduto(TDMProduto& DM) : m_dm(DM), m_origem(DM.CodigoProduto()) {}

void TServicoDuplicarProduto::Duplicar()
{
    // m_origem was taken in the constructor, while the source was still current; by now the data
    // module holds the new product, so asking it for the code here would give the wrong one.
    const QVariantList chave{ObterCodigoEmpresa(), m_origem};
    const auto fornecedores =
        CriarQueryAberta(QStringLiteral("select * from fpe where fpeempparcod = :0 and fpeprocod = :1"), chave);
    TQuery& fpe = m_dm.QFPE;
    for (fornecedores->First(); !fornecedores->Eof(); fornecedores->Next()) {
        // Each source supplier becomes a new row in the list, posted in memory only; the database
        // sees it when Gravar applies QFPE.
        fpe.Append();
        for (const char* campo : {"fpeempparcod", "fpeforparcod", "fpecodproforn", "fpetipo", "fpemult", "fpeqtmaster"})
            fpe[campo].SetValue((*fornecedores)[campo].Value());
        // The copy takes the code the new product is saved with.
        fpe["fpeprocod"].SetAsInteger(0);
        fpe.Post();
    }

    const auto estoque = CriarQueryAberta(QStringLiteral("select * from est where estempparcod=:0 and estprocod=:1"), chave);
    TQuery& est = m_dm.QEst;
    // The new product normally has its stock row in insertion already; Edit is called only when it
    // is not.
    if (!est.IsEditing())
        est.Edit();
    // Without a source row the settings keep what the new row holds, but the product code and the
    // quantities below are still reset.
    if (!estoque->IsEmpty())
        for (const char* campo :
             {"estempparcod", "estappcod", "estcecod", "estdispven", "estdispfv", "estforalinha", "estgenero",
              "estrenasem", "estclassiffiscal", "estendrua", "estendpredio", "estendnivel", "estendapto",
              "estenddeposito", "estendresumido", "estvlpautaicms", "estvlpautast", "estvlpautaicmsncontrib",
              "estcstpiscofinscod", "estvlpautapis", "estvlpautacofins", "estnatreceita", "estcstipicod",
              "estaliqipi", "estvlpautaipi", "estaprovcredicms", "estcalcdebcred"})
            est[campo].SetValue((*estoque)[campo].Value());
    est["estprocod"].SetAsInteger(0); // as the suppliers, it takes the code the copy is saved with
    // The copy starts with no stock: none of these columns is in the list copied above, and
    // setting them to 0 also overwrites whatever the row held before.
    for (const char* quantidade : {"estqtde", "estqtdecont", "estqtdebloq", "estqtderes", "estqtdediverg", "estqtdepend",
                                   "estqtdecompra", "estqtdemin", "estqtdepontoped"})
        est[quantidade].SetAsFloat(0);
}

} // namespace tavoren
