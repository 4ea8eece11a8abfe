/*
 * Writes cash movements to cxmv and keeps their history in cxmvs, where a row without an end time
 * is the open one. Posting inserts the movement and its first history row; a later change of
 * status closes the open row and adds another. Nothing here starts a transaction, so the caller's
 * has to cover the paired writes.
 */
#include "UnMovimentoCaixa.h"

#include "framework/data/ComandoSQL.h"

#include <stdexcept>

namespace tavoren {

namespace {
// Optional references use 0 for none; bound as 0 they would name a row with that code, so they are
// stored as NULL.
QVariant OuNulo(int Valor) { return Valor > 0 ? QVariant(Valor) : QVariant(); }
} // namespace

int LancarMovimentoCaixa(TDatabase& Banco, const TMovimentoCaixa& M)
{
    const int codigo = ExecutarSQL(Banco, QStringLiteral("select nextval('seq_cxmv')")).text(0, 0).toInt();
    // An invalid date is bound as NULL so that coalesce falls back to localtimestamp, which
    // PostgreSQL keeps fixed for the whole transaction: the movement and its history row get the
    // same instant.
    const QVariant data = M.Data.isValid() ? QVariant(M.Data) : QVariant();
    ExecutarSQL(Banco,
                QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvnumdoc, cxmvtipo, "
                               "cxmvcxcod, cxmvdlanc, cxmvfunparcod, cxmvv, cxmvdsis, cxmvsta, cxmv_conta_id, "
                               "cxmv_cc_id, cxmvdoccod, cxmv_d_conc, cxmvtccod, cxmvobs, cxmvcarcod) "
                               "values (:0, :1, :2, :3, :4, :5, coalesce(:6, localtimestamp), :7, :8, "
                               "coalesce(:9, localtimestamp), 'B', :10, :11, :12, :13, :14, :15, :16)"),
                {M.Empresa, codigo, M.Tipo, M.NumeroDocumento, QString(M.Direcao), M.Caixa, data, M.Usuario,
                 M.Valor.Texto(), data, OuNulo(M.Conta), OuNulo(M.CentroCusto), OuNulo(M.Titulo), M.Conciliacao,
                 OuNulo(M.TipoCobranca), M.Observacao, M.Carregamento});
    // With HistoricoFechado the end equals the start. Otherwise the case has no else and yields
    // NULL, which leaves the row open for FecharStatusMovimento to find.
    ExecutarSQL(Banco, QStringLiteral("insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi, "
                                      "cxmvsdhf, cxmvsobs, cxmvsparcod) values (:0, :1, 'B', "
                                      "coalesce(:2, localtimestamp), case when :3 then coalesce(:4, localtimestamp) "
                                      "end, :5, :6)"),
                {M.Empresa, codigo, data, M.HistoricoFechado, data,
                 M.ObservacaoHistorico.isEmpty() ? M.Observacao : M.ObservacaoHistorico, M.Usuario});
    return codigo;
}

int TipoMovimentoCaixa(TDatabase& Banco, const QString& Sigla)
{
    // Should an acronym be registered twice, the lowest code is taken each time.
    const pg::Result r = ExecutarSQL(
        Banco, QStringLiteral("select tcxmvcod from tcxmv where tcxmvsigla = :0 order by tcxmvcod limit 1"), {Sigla});
    if (r.rows() == 0)
        throw std::runtime_error(
            QStringLiteral("Tipo de movimento de caixa \"%1\" não cadastrado.").arg(Sigla).toStdString());
    return r.text(0, 0).toInt();
}

void AlterarStatusMovimento(TDatabase& Banco, int Empresa, int Movimento, QChar Status, const QString& Observacao,
                            int Usuario)
{
    // The remark is replaced, not extended, and the movement's user becomes the one who made the
    // change.
    ExecutarSQL(Banco, QStringLiteral("update cxmv set cxmvsta = :0, cxmvobs = :1, cxmvfunparcod = :2 "
                                      "where cxmvempparcod = :3 and cxmvcod = :4"),
                {QString(Status), Observacao, Usuario, Empresa, Movimento});
    RegistrarStatusMovimento(Banco, Empresa, Movimento, QString(Status), Observacao, Usuario);
}

void TravarCaixa(TDatabase& Banco, int Caixa)
{
    // Transactions that lock the same desk here wait for each other until the first one ends.
    if (ExecutarSQL(Banco, QStringLiteral("select cxcod from cx where cxcod = :0 for update"), {Caixa}).rows() == 0)
        throw std::runtime_error("Informe o número do Caixa!");
}

void FecharStatusMovimento(TDatabase& Banco, int Empresa, int Movimento)
{
    // Only rows without an end are touched, so a movement whose history was closed at posting
    // passes through unchanged.
    ExecutarSQL(Banco, QStringLiteral("update cxmvs set cxmvsdhf = localtimestamp where cxmvscxmvempparcod = :0 "
                                      "and cxmvscxmvcod = :1 and cxmvsdhf is null"),
                {Empresa, Movimento});
}

void RegistrarStatusMovimento(TDatabase& Banco, int Empresa, int Movimento, const QString& Status,
                              const QString& Observacao, int Usuario)
{
    // Has to come before the insert: the new row has no end time either, and closing afterwards
    // would end it at once.
    FecharStatusMovimento(Banco, Empresa, Movimento);
    ExecutarSQL(Banco, QStringLiteral("insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi, "
                                      "cxmvsobs, cxmvsparcod) values (:0, :1, :2, localtimestamp, :3, :4)"),
                {Empresa, Movimento, Status, Observacao, Usuario});
}

} // namespace tavoren
