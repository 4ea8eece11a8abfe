/*
 * Builds the queries for a seller's visits and prospects, checks a client's record before it is
 * saved, and records the outcome of a visit. The SQL functions only assemble text with bound
 * values and leave the running to the caller. The writing functions that take a TDatabase lock the
 * client's row first, so numbering and scheduling for one client are serialized among callers that
 * take the same lock. They neither commit nor roll back, so the caller must hold the transaction
 * that keeps the lock and joins their writes.
 */
#include "UnAtendimentoApoio.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"

namespace tavoren {

namespace {

QString texto(TDataSet& ds, const char16_t* campo) { return ds[campo].AsString().trimmed(); }

// Turn a date into the inclusive ends of a between: one single day runs from 00:00:00 to 23:59:59.
QDateTime inicioDia(const QDate& d) { return QDateTime(d, QTime(0, 0, 0)); }
QDateTime fimDia(const QDate& d) { return QDateTime(d, QTime(23, 59, 59)); }

// Shared by both visit queries, so each must alias visitas as v and put this last in its select
// list, as it ends without a comma. It holds accented text and must be read with fromUtf8. An
// unknown visit type shows as blank.
const char* const kColunasVisita =
    "case v.visitas_tipo when 'N' then 'Normal' when 'R' then 'Retorno' when 'P' then 'Pós Venda' else '' end as tipo, "
    "cast(left(v.visitas_obs, 254) as varchar(254)) as obs, "
    "case when v.visitas_tentativa = 'S' then 'Sim' else 'Não' end as tentativa, "
    "v.visitas_cod, v.visitas_cod_vendedor, v.visitas_cod_vendedor_realizou, v.visitas_cod_pedido, v.visitas_nat";

} // namespace

// Realizadas switches three things together: the date column, the seller column (who performed the
// visit or who it is assigned to) and the sort order, newest first for performed visits and
// earliest first for open ones.
TTrechoSQL SQLVisitasApoio(const TFiltroVisitasApoio& f)
{
    TTrechoSQL s(QStringLiteral("select cast(v.visitas_data_agendamento as date) as data_agendamento, c.cliparcod as "
                                "cliente, p.pardes as razao, v.visitas_dlan, v.visitas_data_realizacao, r.pardes as "
                                "vendedor_realizou, ")
                 + QString::fromUtf8(kColunasVisita)
                 + QStringLiteral(" from cli c join par p on p.parcod = c.cliparcod join visitas v on "
                                  "v.visitas_cliparcod = c.cliparcod left join par r on r.parcod = "
                                  "v.visitas_cod_vendedor_realizou where "));
    // The user's own visits only, whatever else the filter says.
    const char* coluna = f.Realizadas ? "v.visitas_data_realizacao" : "v.visitas_data_agendamento";
    if (f.Realizadas)
        s += TTrechoSQL(QStringLiteral("v.visitas_data_realizacao is not null and v.visitas_cod_vendedor_realizou = :0"),
                        {f.Usuario});
    else
        s += TTrechoSQL(QStringLiteral("v.visitas_data_realizacao is null and v.visitas_cod_vendedor = :0"), {f.Usuario});
    // The column name is one of the two literals above, so only fixed text enters the SQL; the
    // dates are bound.
    s += TTrechoSQL(QStringLiteral(" and %1 between :1 and :2").arg(QLatin1String(coluna)),
                    {inicioDia(f.Inicio), fimDia(f.Fim)});
    // Optional filters apply only above 0. Each fragment carries its marker and value together, so
    // the values stay in the order their markers appear in the text.
    if (f.Area > 0)
        s += TTrechoSQL(QStringLiteral(" and c.cli_av_codigo = :3"), {f.Area});
    if (f.Grupo > 0)
        s += TTrechoSQL(QStringLiteral(" and c.cli_cg_codigo = :4"), {f.Grupo});
    if (f.Cidade > 0)
        s += TTrechoSQL(QStringLiteral(" and p.parmuncod = :5"), {f.Cidade});
    s += f.Realizadas ? QStringLiteral(" order by v.visitas_data_realizacao desc, p.pardes")
                      : QStringLiteral(" order by v.visitas_data_agendamento, p.pardes");
    return s;
}

// Lists visits of clients in area 1 that are not inactive; a null situation counts as active
// thanks to the coalesce. The visits are inner joined, so a prospect without one does not appear.
// The qtdev count covers all the client's performed visits, whatever the period, and is grouped in
// a subquery so that it does not multiply the rows.
TTrechoSQL SQLProspectsApoio(const TFiltroProspectsApoio& f)
{
    static const char* const colunas[] = {"v.visitas_dlan", "v.visitas_data_agendamento", "v.visitas_data_realizacao"};
    // Clamps the index, so 7 picks the last column instead of reading past the array. The same
    // column serves the period and the sort. Choosing the performed date while Realizadas is false
    // finds nothing, since a null is never between two dates.
    const QString coluna = QLatin1String(colunas[qBound(0, f.ColunaData, 2)]);
    TTrechoSQL s(QStringLiteral("select v.visitas_dlan, v.visitas_data_agendamento, c.cliparcod as cliente, p.pardes "
                                "as razao, coalesce(q.qtdev, 0) as qtdev, ag.pardes as vendedor, "
                                "v.visitas_data_realizacao, r.pardes as vendedor_realizou, ")
                 + QString::fromUtf8(kColunasVisita)
                 + QStringLiteral(" from cli c join par p on p.parcod = c.cliparcod and coalesce(p.parsit, '') <> 'I' "
                                  "and c.cli_av_codigo = 1 join visitas v on v.visitas_cliparcod = c.cliparcod "
                                  "left join par ag on ag.parcod = v.visitas_cod_vendedor left join par r on "
                                  "r.parcod = v.visitas_cod_vendedor_realizou left join (select visitas_cliparcod, "
                                  "cast(count(visitas_cod) as numeric(14, 4)) as qtdev from visitas where "
                                  "visitas_data_realizacao is not null group by visitas_cliparcod) q on "
                                  "q.visitas_cliparcod = c.cliparcod where "));
    s += f.Realizadas ? QStringLiteral("v.visitas_data_realizacao is not null")
                      : QStringLiteral("v.visitas_data_realizacao is null");
    s += TTrechoSQL(QStringLiteral(" and %1 between :0 and :1").arg(coluna), {inicioDia(f.Inicio), fimDia(f.Fim)});
    // The seller is optional here, unlike in SQLVisitasApoio, where the user is a fixed condition.
    if (f.Vendedor > 0)
        s += TTrechoSQL(f.Realizadas ? QStringLiteral(" and v.visitas_cod_vendedor_realizou = :2")
                                     : QStringLiteral(" and v.visitas_cod_vendedor = :2"),
                        {f.Vendedor});
    // Filters on the municipality of the delivery address, whereas SQLVisitasApoio uses the one in
    // the party's main record.
    if (f.Cidade > 0)
        s += TTrechoSQL(QStringLiteral(" and c.climuncodent = :3"), {f.Cidade});
    s += QStringLiteral(" order by %1, p.pardes").arg(coluna);
    return s;
}

// Matches the document exactly as given, with no trimming or change of punctuation, and lists the
// lowest code first.
TTrechoSQL SQLCadastrosExistentesApoio(const QString& Documento)
{
    return TTrechoSQL(QStringLiteral("select parcnpjcpf, parierg, par_inscr_produtor, pardes, parfan, parcod from par "
                                     "where parcnpjcpf = :0 order by parcod"),
                      {Documento});
}

// Can be called repeatedly: the conflict clause leaves an existing client row untouched. A new row
// starts in area 1, so ValidarClienteApoio does not yet demand the full record from it.
void GarantirClienteApoio(int Parte)
{
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, clibloq, clista, clicontricms, clibloqauto, "
                                   "cli_aceita_visita, clilpcod, cli_av_codigo, cli_cg_codigo) values (:0, 'N', 'P', "
                                   "'S', 'S', 'S', 1, 1, 1) on conflict (cliparcod) do nothing"),
                    Parte);
}

// Stops at the first failure by throwing with the field concerned, so the order of the checks
// decides which message the user sees. Cli may be inactive; then only the checks on Par and the
// duplicate search apply.
void ValidarClienteApoio(TDataSet& Par, TDataSet& Cli)
{
    const auto recusa = [](const QString& m, TField& f) { throw TExcecaoDataSet(m, &f); };
    TField& doc = Par[u"parcnpjcpf"];
    const QString documento = doc.AsString().trimmed();
    const QString ie = texto(Par, u"parierg"), produtor = texto(Par, u"par_inscr_produtor");
    // A client past the prospect area is a full record.
    if (Cli.Active() && Cli[u"cli_av_codigo"].AsInteger() > 1) {
        // An asterisk stands in for a document and skips this check. The message goes by length:
        // more than 11 characters is called a CNPJ, anything shorter a CPF.
        if (documento != u"*" && !ValidarCPFCNPJ(documento, u'A'))
            recusa(documento.size() > 11 ? QStringLiteral("CNPJ inválido!") : QStringLiteral("CPF inválido!"), doc);
        // The state comes from the municipality's lookup, as its second description, and is what
        // the state registration is checked against.
        const QString uf = Lookups::Municipio.Descricoes(Par[u"parmuncod"].AsInteger()).value(1).trimmed();
        if (InscricaoEstadualInvalida(ie, uf))
            recusa(QStringLiteral("Inscrição Estadual Inválida para o estado ") + uf, Par[u"parierg"]);
        if (Par[u"parfan"].IsNull() || texto(Par, u"parfan").isEmpty())
            recusa(QStringLiteral("INFORME O NOME FANTASIA DO CLIENTE!"), Par[u"parfan"]);
        if (Cli[u"climuncodent"].AsInteger() <= 0)
            recusa(QStringLiteral("INFORME O MUNICÍPIO DO ENDEREÇO DE ENTREGA DO CLIENTE!"), Cli[u"climuncodent"]);
        if (Cli[u"climuncodcob"].AsInteger() <= 0)
            recusa(QStringLiteral("INFORME O MUNICÍPIO DO ENDEREÇO DE COBRANÇA DO CLIENTE!"), Cli[u"climuncodcob"]);
        if (Cli[u"cliracod"].AsInteger() <= 0)
            recusa(QStringLiteral("INFORME O RAMO DE ATIVIDADE DO CLIENTE!"), Cli[u"cliracod"]);
        // A field holding 0 counts as blank, which lets the same test cover municipality codes
        // along with the address texts.
        const auto completo = [](TDataSet& ds, std::initializer_list<const char16_t*> campos) {
            for (const char16_t* c : campos)
                if (ds[c].AsString().trimmed().isEmpty() || ds[c].AsString().trimmed() == u"0")
                    return false;
            return true;
        };
        if (!completo(Par, {u"parrua", u"parbai", u"parcep", u"parmuncod"}))
            recusa(QStringLiteral("COMPLETE O ENDEREÇO DO CLIENTE!"), Par[u"parrua"]);
        if (!completo(Cli, {u"cliruaent", u"clibaient", u"clicepent", u"climuncodent"}))
            recusa(QStringLiteral("COMPLETE O ENDEREÇO DE ENTREGA DO CLIENTE!"), Cli[u"cliruaent"]);
        if (!completo(Cli, {u"cliruacob", u"clibaicob", u"clicepcob", u"climuncodcob"}))
            recusa(QStringLiteral("COMPLETE O ENDEREÇO DE COBRANÇA DO CLIENTE!"), Cli[u"cliruacob"]);
    }
    // The same documents on another party; every typed value is bound, so a quote is just a character.
    if (!documento.isEmpty() || !ie.isEmpty() || !produtor.isEmpty()) {
        // All three documents must match together, blanks included: the same CNPJ with another
        // state registration is not a duplicate. With all three blank the search is skipped, as it
        // would match any other party without documents. The asterisk is excluded, so parties that
        // carry it never collide.
        TTrechoSQL s(QStringLiteral("select parcod from par where "));
        if (documento.isEmpty())
            s += QStringLiteral("coalesce(parcnpjcpf, '') = ''");
        else
            s += TTrechoSQL(QStringLiteral("parcnpjcpf = :0 and parcnpjcpf <> '*'"), {documento});
        if (produtor.isEmpty())
            s += QStringLiteral(" and coalesce(par_inscr_produtor, '') = ''");
        else
            s += TTrechoSQL(QStringLiteral(" and par_inscr_produtor = :1"), {produtor});
        if (ie.isEmpty())
            s += QStringLiteral(" and coalesce(parierg, '') = ''");
        else
            s += TTrechoSQL(QStringLiteral(" and parierg = :2"), {ie});
        // Leaves out the record being edited, which would otherwise be found as its own duplicate.
        s += TTrechoSQL(QStringLiteral(" and parcod <> :3 limit 1"), {Par[u"parcod"].AsInteger()});
        if (ExisteRegistro(s.Texto, s.Valores))
            recusa(QStringLiteral("Cliente já cadastrado!"), doc);
    }
    if (texto(Par, u"pardes").isEmpty())
        recusa(QStringLiteral("INFORME A RAZÃO SOCIAL OU NOME DO CLIENTE!"), Par[u"pardes"]);
    if (texto(Par, u"parfone").isEmpty())
        recusa(QStringLiteral("INFORME O TELEFONE DO CLIENTE!"), Par[u"parfone"]);
    if (Par[u"parmuncod"].AsInteger() <= 0)
        recusa(QStringLiteral("INFORME O MUNICÍPIO DO CLIENTE!"), Par[u"parmuncod"]);
    // Up to 11 characters is taken as a person, which includes a blank document and the asterisk.
    // Cli.Active() is tested before the birth date field is touched, and the setting is consulted
    // only when the date is missing.
    if (documento.size() <= 11 && Cli.Active() && Cli[u"clidnasc"].IsNull()
        && ConfSim(QStringLiteral("conf_clidtnasc_required")))
        recusa(QStringLiteral("Informe a data de nascimento."), Cli[u"clidnasc"]);
}

// Goes from the municipality to its state and then to the loc row whose description equals the
// state's name, so it depends on both tables spelling it alike. Gives 0 when nothing matches.
int LocalidadeEstadoMunicipio(int Municipio)
{
    return AbrirConsultaValor(QStringLiteral("select loccod from mun join uf on muncod = :0 and munufsigla = ufsigla "
                                             "join loc on ufdes = locdes limit 1"),
                              Municipio)
        .toInt();
}

// The row lock lasts until the transaction on Banco ends, so outside one it protects nothing
// afterwards. A client without a cli row locks nothing.
void TravarClienteApoio(TDatabase& Banco, int Cliente)
{
    AbrirConsultaValor(Banco, QStringLiteral("select cliparcod from cli where cliparcod = :0 for update"),
                       QVariantList{Cliente});
}

// The lock comes before the maximum is read, otherwise two sessions could both read 4 and both
// hand out 5. With a maximum of 4, two rows lacking a number get 5 and 6. An empty dataset returns
// before locking.
void NumerarReferenciasCliente(TDatabase& Banco, int Cliente, TDataSet& r)
{
    if (!r.Active() || r.IsEmpty())
        return;
    TravarClienteApoio(Banco, Cliente);
    int proximo = AbrirConsultaValor(Banco,
                                     QStringLiteral("select coalesce(max(clircod), 0) + 1 from clir where "
                                                    "clircliparcod = :0"),
                                     QVariantList{Cliente})
                      .toInt();
    CompletarLinhasCliente(r, u"clircliparcod", Cliente, u"clircod", [&proximo] { return proximo++; });
}

// Edits only rows lacking the client or the key, so complete rows are not marked as changed.
// ProximaChave is called only when a key is needed, so no number is used up on other rows. The
// cursor is left at the end.
void CompletarLinhasCliente(TDataSet& r, const char16_t* CampoCliente, int Cliente, const char16_t* CampoChave,
                            const std::function<int()>& ProximaChave)
{
    for (r.First(); !r.Eof(); r.Next()) {
        const bool semCliente = r[CampoCliente].AsInteger() <= 0;
        const bool semChave = r[CampoChave].AsInteger() <= 0;
        if (!semCliente && !semChave)
            continue;
        r.Edit();
        if (semCliente)
            r[CampoCliente].SetAsInteger(Cliente);
        if (semChave)
            r[CampoChave].SetAsInteger(ProximaChave());
        r.Post();
    }
}

// An attempt calls for another visit; a rescheduling does so only when there is no visit to move.
// With Visita at 12 and Reagendar the answer is false, because GravarVisitasAtendimentoApoio moves
// visit 12 itself.
bool AgendaProximaVisita(const TVisitasAtendimentoApoio& v)
{
    return v.Status == u"Tentativa" || (v.Status == u"Reagendar" && v.Visita <= 0);
}

// Returns false only when a next visit was due and could not be scheduled. That does not undo the
// work: the performed or moved visit and the client's last visit stay written in the caller's
// transaction.
bool GravarVisitasAtendimentoApoio(TDatabase& Banco, const TVisitasAtendimentoApoio& v)
{
    TravarClienteApoio(Banco, v.Cliente);
    // Stays 0 when no visit is performed or moved, which leaves the client's last visit as it was.
    int ultima = 0;
    if (v.Status == u"Realizada" || v.Status == u"Tentativa") {
        TRealizacaoVisita r;
        r.Cliente = v.Cliente;
        r.Vendedor = v.Usuario;
        r.Pedido = v.Pedido;
        r.Atendimento = v.Atendimento;
        r.Observacao = v.Observacao;
        r.Tentativa = v.Status == u"Tentativa";
        r.Canal = v.Canal;
        // Any code that is not positive is passed as 0, meaning no existing visit was given.
        r.Visita = v.Visita > 0 ? v.Visita : 0;
        ultima = RealizarVisita(Banco, r);
    } else if (v.Visita > 0 && v.Reagendamento) {
        ReagendarVisita(Banco, v.Visita, *v.Reagendamento);
        ultima = v.Visita;
    }
    if (ultima > 0)
        ExecutarComando(Banco, QStringLiteral("update cli set cli_id_ult_visita = :0 where cliparcod = :1"),
                        QVariantList{ultima, v.Cliente});
    if (!AgendaProximaVisita(v) || !v.Proxima)
        return true;
    // Checked after the visit above is recorded, so it sees that result, and under the client's
    // lock, so another caller taking the same lock cannot schedule in between.
    if (VisitaAbertaCliente(Banco, v.Cliente) > 0)
        return false;
    try {
        // Only EVisita becomes a false result; other exceptions pass to the caller, who decides
        // about the transaction.
        AgendarVisita(Banco, *v.Proxima);
    } catch (const EVisita&) {
        return false;
    }
    return true;
}

} // namespace tavoren
