/*
 * Stores and lists visit comments, one row of visita_comentario holding both the comment and its
 * answer. Two flags carry the state: vc_c_lido goes from 'N' to 'S' when the answer is stored, and
 * vc_r_lida goes to 'S' when the answer is marked read. The notices query reads both flags.
 * Including and answering each draw a number first, then write the row and its text in two
 * statements of one transaction.
 */
#include "UnServicoComentariosVisita.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

namespace {

int proximoNumero(TDatabase& Banco)
{
    return AbrirConsultaValor(Banco, QStringLiteral("select nextval('seq_visita_comentario')")).toInt();
}

} // namespace

int IncluirComentarioVisita(TDatabase& Banco, int Visita, int Autor, const QString& Texto)
{
    return TControleTransacao::Executar(Banco, [&] {
        const int id = proximoNumero(Banco);
        ExecutarComando(Banco,
                        QStringLiteral("insert into visita_comentario (vc_id,vc_visitas_cod,vc_c_lido,vc_c_usuparcod,"
                                       "vc_c_data,vc_r_lida,vc_r_usuparcod,vc_r_data) values "
                                       "(:0,:1,'N',:2,now(),'N',null,null)"),
                        QVariantList{id, Visita, Autor});
        // The text follows in a statement of its own, found by the number just inserted. Sharing
        // the transaction keeps a comment without text from being committed.
        ExecutarComando(Banco, QStringLiteral("update visita_comentario set vc_comentario = :0 where vc_id = :1"),
                        QVariantList{Texto, id});
        return id;
    });
}

int ResponderComentarioVisita(TDatabase& Banco, int Comentario, int Usuario, const QString& Texto)
{
    return TControleTransacao::Executar(Banco, [&] {
        // The answer renumbers the row: if comment 10 is answered when the sequence gives 57, the
        // row becomes 57 and 10 no longer finds it. Callers must go on with the returned number.
        const int id = proximoNumero(Banco);
        // Only an unanswered comment takes the answer: a second workstation's update waits for the first and then
        // finds the row answered (and renumbered).
        const bool respondido =
            AbrirConsultaValor(Banco,
                               QStringLiteral("update visita_comentario set vc_id=:0, vc_c_lido='S', vc_r_usuparcod=:1, "
                                              "vc_r_data=now(), vc_r_lida='N' where vc_id=:2 and vc_c_lido='N' "
                                              "returning 1"),
                               QVariantList{id, Usuario, Comentario})
                .toInt()
            == 1;
        // A deleted comment matches no row either, so it gets the same refusal as an answered one.
        if (!respondido)
            throw EVisita(kComentarioJaRespondido);
        // Must search by the new number, since the update above has already replaced the old one.
        ExecutarComando(Banco, QStringLiteral("update visita_comentario set vc_resposta = :0 where vc_id = :1"),
                        QVariantList{Texto, id});
        return id;
    });
}

bool ExcluirComentarioVisita(TDatabase& Banco, int Comentario, int Autor)
{
    // The author test is part of the delete, so another user's comment stays and gives false. An
    // answer lives in the same row and goes with it.
    return AbrirConsultaValor(Banco,
                              QStringLiteral("delete from visita_comentario where vc_id = :0 and vc_c_usuparcod = :1 "
                                             "returning 1"),
                              QVariantList{Comentario, Autor})
               .toInt()
           == 1;
}

void MarcarRespostaLida(TDatabase& Banco, int Comentario)
{
    ExecutarComando(Banco, QStringLiteral("update visita_comentario set vc_r_lida='S' where vc_id=:0"), Comentario);
}

TTrechoSQL SQLAvisosComentariosVisita(int Usuario)
{
    // The vc_c_lido = 'S' test in the second half is needed because vc_r_lida is already 'N' on a
    // comment without an answer. Column "de" is the comment's author in "C" rows and the answering
    // user in "R" rows.
    return TTrechoSQL(
        QStringLiteral(
            "select * from (select cast('C' as char(1)) as tipo, vc_id, vc_visitas_cod, vc_c_usuparcod, "
            "visitas_cliparcod as cliente, cli.pardes as razao, vc_c_data as data, autor.pardes as de "
            "from visita_comentario join visitas on vc_visitas_cod = visitas_cod "
            "left join par as cli on cli.parcod = visitas_cliparcod "
            "left join par as autor on autor.parcod = vc_c_usuparcod "
            "where vc_c_lido = 'N' and (visitas_cod_vendedor = :0 or visitas_cod_vendedor_realizou = :0) "
            "union all "
            "select cast('R' as char(1)), vc_id, vc_visitas_cod, vc_c_usuparcod, visitas_cliparcod, cli.pardes, "
            "vc_r_data, autor.pardes "
            "from visita_comentario join visitas on vc_visitas_cod = visitas_cod "
            "left join par as cli on cli.parcod = visitas_cliparcod "
            "left join par as autor on autor.parcod = vc_r_usuparcod "
            "where vc_r_lida = 'N' and vc_c_lido = 'S' and vc_c_usuparcod = :0) as avisos order by vc_id desc"),
        QVariantList{Usuario, Usuario, Usuario});
}

} // namespace tavoren
