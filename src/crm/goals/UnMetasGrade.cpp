/*
 * Describes three goal tables as data and reads or writes one party's row through that
 * description, so the same two functions serve them all. A caller picks a description with
 * GradeMeta and hands it to GravarLinhaMeta or LerLinhaMeta, which take the table name, columns
 * and statements from it. Reading follows Colunas and writing follows Gravadas, and the two lists
 * can differ. ReajustarMeta stands apart from the database and works on integers only.
 */
#include "UnMetasGrade.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

const TGradeMeta& GradeMeta(TTipoGradeMeta Tipo)
{
    // Built once, on the first call, and alive until the program ends, so the returned reference
    // can be kept. The placeholders follow Gravadas, not Colunas: in this update :0 is mc_valor
    // and :1 is mc_mix, so a change to that list needs the same change in both statements.
    static const TGradeMeta cliente{
        TTipoGradeMeta::Cliente, QStringLiteral("meta_cliente"), QStringLiteral("mc_cliparcod"),
        {QStringLiteral("mc_valor"), QStringLiteral("mc_mix"), QStringLiteral("mc_bonus_valor"),
         QStringLiteral("mc_bonus_mix")},
        {QStringLiteral("mc_valor"), QStringLiteral("mc_mix")},
        QStringLiteral("select mc_cliparcod from meta_cliente where mc_cliparcod=:0"),
        QStringLiteral("update meta_cliente set mc_valor=:0,mc_mix=:1 where mc_cliparcod=:2"),
        QStringLiteral("insert into meta_cliente (mc_cliparcod,mc_valor,mc_mix) Values (:0,:1,:2)"),
        {QStringLiteral("mc_valor"), QStringLiteral("mc_bonus_valor"), QStringLiteral("mc_bonus_mix")}};
    static const TGradeMeta vendedor{
        TTipoGradeMeta::Vendedor, QStringLiteral("meta_rca"), QStringLiteral("mr_rcaparcod"),
        {QStringLiteral("mr_valor"), QStringLiteral("mr_mix"), QStringLiteral("mr_bonus_valor"),
         QStringLiteral("mr_bonus_mix")},
        {QStringLiteral("mr_valor"), QStringLiteral("mr_mix")},
        QStringLiteral("select mr_rcaparcod from meta_rca where mr_rcaparcod=:0"),
        QStringLiteral("update meta_rca set mr_valor=:0,mr_mix=:1 where mr_rcaparcod=:2"),
        QStringLiteral("insert into meta_rca (mr_rcaparcod,mr_valor,mr_mix) Values (:0,:1,:2)"),
        {QStringLiteral("mr_valor"), QStringLiteral("mr_bonus_valor"), QStringLiteral("mr_bonus_mix")}};
    // Serves as both Colunas and Gravadas, so this kind stores each column it reads. The order
    // must match :0 to :7 of the update and :1 to :8 of the insert.
    static const QStringList apoioColunas{
        QStringLiteral("mva_valor_ativo"),         QStringLiteral("mva_valor_passivo"),
        QStringLiteral("mva_mix_ativo"),           QStringLiteral("mva_mix_passivo"),
        QStringLiteral("mva_bonus_valor_ativo"),   QStringLiteral("mva_bonus_valor_passivo"),
        QStringLiteral("mva_bonus_mix_ativo"),     QStringLiteral("mva_bonus_mix_passivo")};
    static const TGradeMeta apoio{
        TTipoGradeMeta::VendedorApoio, QStringLiteral("meta_vendedor_apoio"), QStringLiteral("mva_rcaparcod"),
        apoioColunas, apoioColunas,
        QStringLiteral("select mva_rcaparcod from meta_vendedor_apoio where mva_rcaparcod=:0"),
        QStringLiteral("update meta_vendedor_apoio set mva_valor_ativo=:0, mva_valor_passivo=:1, mva_mix_ativo=:2, "
                       "mva_mix_passivo=:3, mva_bonus_valor_ativo=:4, mva_bonus_valor_passivo=:5, "
                       "mva_bonus_mix_ativo=:6, mva_bonus_mix_passivo=:7 where mva_rcaparcod=:8"),
        QStringLiteral("insert into meta_vendedor_apoio (mva_rcaparcod,mva_valor_ativo,mva_valor_passivo,"
                       "mva_mix_ativo,mva_mix_passivo,mva_bonus_valor_ativo,mva_bonus_valor_passivo,"
                       "mva_bonus_mix_ativo,mva_bonus_mix_passivo) Values (:0,:1,:2,:3,:4,:5,:6,:7,:8)"),
        {QStringLiteral("mva_valor_ativo"), QStringLiteral("mva_valor_passivo"), QStringLiteral("mva_bonus_valor_ativo"),
         QStringLiteral("mva_bonus_valor_passivo"), QStringLiteral("mva_bonus_mix_ativo"),
         QStringLiteral("mva_bonus_mix_passivo")}};
    switch (Tipo) {
    case TTipoGradeMeta::Cliente: return cliente;
    case TTipoGradeMeta::Vendedor: return vendedor;
    // Leaves the switch for the return below, which also gives a value outside the enum a valid
    // reference.
    case TTipoGradeMeta::VendedorApoio: break;
    }
    return apoio;
}

void GravarLinhaMeta(TDatabase& Banco, const TGradeMeta& Grade, const QVariant& Parte, const QVariantList& Valores)
{
    // The advisory lock lasts until the transaction ends, so the check and the write both happen
    // under it; inside a caller's transaction it is held until that one finishes. Its key is the
    // table's name and the party, which must therefore cast to an integer.
    TControleTransacao::Executar(Banco, [&] {
        // The party's row locked (or its absence decided) before writing, so two stations do not insert it twice.
        ExecutarSQL(Banco, QStringLiteral("select pg_advisory_xact_lock(hashtext(cast(:0 as text)), cast(:1 as integer))"),
                    {Grade.Tabela, Parte});
        // The key changes place with the statement: for party 7 with goals 100 and 5 the update
        // binds (100, 5, 7) and the insert (7, 100, 5).
        if (ExisteRegistro(Banco, Grade.Existe, Parte)) {
            QVariantList v = Valores;
            v << Parte;
            ExecutarComando(Banco, Grade.Atualizar, v);
        } else {
            QVariantList v{Parte};
            v << Valores;
            ExecutarComando(Banco, Grade.Inserir, v);
        }
    });
}

QVariantList LerLinhaMeta(TDatabase& Banco, const TGradeMeta& Grade, const QVariant& Parte)
{
    // Table and column names cannot be bound, so they are joined in from the description; only the
    // party is a bound value.
    const pg::Result r = ExecutarSQL(Banco, QStringLiteral("select ") + Grade.Colunas.join(u',') +
                                                QStringLiteral(" from ") + Grade.Tabela + QStringLiteral(" where ") +
                                                Grade.Chave + QStringLiteral(" = :0"),
                                     {Parte});
    QVariantList v;
    // The row count is tested first, as there is no row 0 for a party without goals. Values come
    // back as text, one entry per column either way.
    for (int i = 0; i < Grade.Colunas.size(); ++i)
        v << (r.rows() > 0 && !r.isNull(0, i) ? QVariant(r.text(0, i)) : QVariant());
    return v;
}

// An exact half: 100,05 by 10 % is 1000500 x 1100000 / 10^8, so q = 11005 and r = 50000000; q is
// odd and goes to 11006, giving 110,06. With 100,15 q = 11016 is even and stays, giving 110,16.
TDecimal ReajustarMeta(TDecimal Valor, TDecimal Percentual)
{
    // valor (10^-4) x (10^6 + p (10^-4)) is the new value in 10^-10; to the cent is a division by 10^8.
    const __int128 n = __int128(Valor.Decimilesimos()) * (__int128(1000000) + Percentual.Decimilesimos());
    const __int128 d = 100000000;
    __int128 q = n / d, r = n % d;
    // Division truncates toward zero, so a negative remainder is shifted to lie from 0 to d - 1
    // and q becomes the floor; the half test below then works for both signs.
    if (r < 0) {
        r += d;
        q -= 1;
    }
    if (2 * r > d || (2 * r == d && (q % 2) != 0))
        q += 1;
    // q counts cents, and one cent is 100 ten-thousandths.
    return TDecimal::DeDecimilesimos(qint64(q * 100));
}

} // namespace tavoren
