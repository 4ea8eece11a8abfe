/*
 * Sets up the datasets behind one freight bill: the cfrete record, the invoices linked to it and
 * its cfpg rows. The constructor gives the queries their SQL and update settings but opens none.
 * Abrir loads the bill and then the two lists, which take their key from the loaded record through
 * Id, so that order matters. Id 0 stands for no stored bill, whether the query is closed, empty or
 * on a new record.
 */
#include "UnDMCFrete.h"

#include "framework/data/Sessao.h"

namespace tavoren {

namespace {

// Three groups: fields with labels, masks or the required flag, then plain names, then amounts
// marked Money. A new cfrete column goes in the group whose settings it needs.
std::vector<TFieldDef> CamposCFrete()
{
    const QString data = QStringLiteral("!99/99/00;1;_");
    std::vector<TFieldDef> campos{
        TFieldDef("cfrete_id").DisplayLabel(QStringLiteral("Código")),
        TFieldDef("cfrete_empparcod").DisplayLabel(QStringLiteral("Empresa")),
        TFieldDef("cfrete_conhecimento").DisplayLabel(QStringLiteral("Número")),
        TFieldDef("cfrete_serie").DisplayLabel(QStringLiteral("Série")),
        TFieldDef("cfrete_demi").DisplayLabel(QStringLiteral("Data Emissão")).EditMask(data),
        TFieldDef("cfrete_dlan").DisplayLabel(QStringLiteral("Data Utilização")).EditMask(data),
        TFieldDef("cfrete_dt_agendamento").EditMask(data),
        TFieldDef("cfrete_opnfcod").DisplayLabel(QStringLiteral("Operação")).Required(),
        TFieldDef("cfrete_fornecedor_cod").DisplayLabel(QStringLiteral("Transportadora")),
    };
    for (const char* nome :
         {"cfrete_tipo", "cfrete_subserie", "cfrete_modelo", "cfrete_chave", "cfrete_formulario", "cfrete_situacao",
          "cfrete_cfop", "cfrete_remetente_cod", "cfrete_destinatario_cod", "cfrete_consignatario_des",
          "cfrete_consignatario_end", "cfrete_consignatario_cid", "cfrete_consignatario_uf",
          "cfrete_consignatario_cep", "cfrete_consignatario_inscr", "cfrete_consignatario_cnpjcpf",
          "cfrete_redespacho", "cfrete_redespacho_end", "cfrete_redespacho_cid", "cfrete_redespacho_cep",
          "cfrete_redespacho_uf", "cfrete_frete", "cfrete_veimarca", "cfrete_veiplaca", "cfrete_veilocal",
          "cfrete_veiuf", "cfrete_peso", "cfrete_pesoaferido", "cfrete_cubagem", "cfrete_volumes", "cfrete_especie",
          "cfrete_idetiqueta", "cfrete_previagem", "cfrete_usuario", "cfrete_frota", "cfrete_rota", "cfrete_obs",
          "cfrete_cst", "cfrete_cstpiscofinscod", "cfrete_comp_aliqicms", "cfrete_aliq_pis", "cfrete_aliq_cofins"})
        campos.push_back(TFieldDef(nome));
    for (const char* nome :
         {"cfrete_valornotas", "cfrete_comp_peso", "cfrete_comp_tas", "cfrete_comp_gris", "cfrete_comp_fvalor",
          "cfrete_comp_cat", "cfrete_comp_desp", "cfrete_comp_itr", "cfrete_comp_pedagio", "cfrete_comp_suframa",
          "cfrete_comp_subtotal", "cfrete_comp_totalserv", "cfrete_comp_bcicms", "cfrete_comp_isento",
          "cfrete_comp_outros", "cfrete_vl_bc_pis", "cfrete_vl_bc_cofins", "cfrete_comp_vicms", "cfrete_vl_pis",
          "cfrete_vl_cofins"})
        campos.push_back(TFieldDef(nome).Money());
    return campos;
}

} // namespace

// The update objects name the columns that identify a row: cfrete_id for the bill, and the bill
// plus cfpgcod for cfpg. Queries and data sources are handed pointers to sibling members, so these
// must stay together in one object.
TDMCFrete::TDMCFrete(QObject* Dono)
    : QObject(Dono), UsCFrete(TUpdateSQL::Table(QStringLiteral("cfrete"), {QStringLiteral("cfrete_id")})),
      UsCfpg(TUpdateSQL::Table(QStringLiteral("cfpg"), {QStringLiteral("cfpg_cfrete_id"), QStringLiteral("cfpgcod")})),
      DsCFrete(&QCFrete, false), DsNotas(&QNotas, false), DsCfpg(&QCfpg, false)
{
    setObjectName(QString());
    QCFrete.Name = QStringLiteral("QCFrete");
    QCFrete.SetSQL(QStringLiteral("select * from cfrete where cfrete_id =:0"));
    QCFrete.SetFieldDefs(CamposCFrete());
    QCFrete.SetUpdateObject(&UsCFrete);
    QCFrete.SetCachedUpdates(true);
    // With cfrete_id 0, Id() answers the same as with no record open. The company is read from the
    // session when the record is created, not when this object is.
    QCFrete.OnNewRecord = [](TDataSet& d) {
        d[u"cfrete_id"].SetAsInteger(0);
        d[u"cfrete_empparcod"].SetAsInteger(Sessao().Empresa);
        d[u"cfrete_modelo"].SetAsString(QStringLiteral("57"));
        d[u"cfrete_frete"].SetAsString(QStringLiteral("0"));
    };
    QNotas.Name = QStringLiteral("QNotas");
    // A new bill opens this with 0; the "nfconhecfretecod > 0" test then keeps out invoices whose
    // link is 0, which would otherwise all be listed.
    QNotas.SetSQL(QStringLiteral("select nfcod, nfnum, nfserie, nfparcod, pardes, nfempparcod from nf join par on "
                                 "parcod = nfparcod where nfconhecfretecod = :0 and nfconhecfretecod > 0 order by "
                                 "nfnum"));
    QNotas.SetCachedUpdates(true);
    QCfpg.Name = QStringLiteral("QCfpg");
    QCfpg.SetSQL(QStringLiteral("select cfpg_cfrete_id,cfpgcod,cfpgv,cfpgdvenc,cfpgtccod,tcdes from cfpg join tc on "
                                "tccod = cfpgtccod where cfpg_cfrete_id =:0 order by cfpgcod"));
    // tcdes comes from the join with tc and is not a cfpg column, so it is marked NoUpdate.
    QCfpg.SetFieldDefs({TFieldDef("cfpg_cfrete_id"), TFieldDef("cfpgcod").DisplayLabel(QStringLiteral("Parcela")),
                        TFieldDef("cfpgv").DisplayLabel(QStringLiteral("Valor")).Money(),
                        TFieldDef("cfpgdvenc").DisplayLabel(QStringLiteral("Vencimento")),
                        TFieldDef("cfpgtccod").DisplayLabel(QStringLiteral("Cobrança")), TFieldDef("tcdes").NoUpdate()});
    QCfpg.SetUpdateObject(&UsCfpg);
    QCfpg.SetCachedUpdates(true);
}

void TDMCFrete::Abrir(int Id)
{
    // The bill is opened first because AbrirListas reads the key from it. An Id with no row leaves
    // the query empty, and the lists are then opened with 0, not with the argument.
    QCFrete.Close();
    QCFrete.Open(Id);
    AbrirListas();
}

int TDMCFrete::Id() const
{
    // Active and IsEmpty are tested before the field is read, so a call made before Abrir gives 0.
    return QCFrete.Active() && !QCFrete.IsEmpty() ? QCFrete[u"cfrete_id"].AsInteger() : 0;
}

void TDMCFrete::AbrirListas()
{
    // Read once, so both lists are opened for the same bill.
    const int id = Id();
    QNotas.Close();
    QNotas.Open(id);
    QCfpg.Close();
    QCfpg.Open(id);
}

QList<int> TDMCFrete::Notas() const
{
    QList<int> r;
    // Walking the records needs a non-const query, hence the cast in a const method. The guard
    // lives until the return and so covers the whole walk.
    auto& q = const_cast<TQuery&>(QNotas);
    TControlesDesligados guarda(q);
    // Collects nfcod, not the nfnum that sorts the list; the visitor's flag is not used.
    q.VisitarRegistros([&](bool) { r << q[u"nfcod"].AsInteger(); });
    return r;
}

} // namespace tavoren
