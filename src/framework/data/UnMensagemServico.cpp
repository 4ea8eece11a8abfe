/*
 * Stores a message and its recipient rows under a code drawn from the sequence. Enviar gathers the
 * recipients and lines and runs GravarMensagem through the transaction controller, so the rows are
 * kept or undone together.
 */
#include "UnMensagemServico.h"

#include "EventosConsulta.h"
#include "Sessao.h"
#include "UnControleTransacao.h"

#include <QVariantList>

namespace tavoren {

void TMensagem::AdicionarDestinatario(int Codigo)
{
    Destinatarios.push_back(std::make_unique<TDestinatario>(TDestinatario{Codigo}));
}

int GravarMensagem(const QString& Assunto, const QString (&Linhas)[5], const QList<int>& Destinatarios)
{
    // The code is drawn before the insert because the recipient rows and the caller need it too.
    const int codigo = AbrirConsultaValor(QStringLiteral("select nextval('mensagem_mens_cod_seq') as mens_cod")).toInt();
    ExecutarComando(QStringLiteral("insert into mensagem (mens_cod,mens_dtlan,mens_de,mens_assunto,mens_texto1,"
                                   "mens_texto2,mens_texto3,mens_texto4,mens_texto5) values (:0,now(),:1,:2,:3,:4,:5,:6,:7)"),
                    QVariantList{codigo, Sessao().Usuario, Assunto, Linhas[0], Linhas[1], Linhas[2], Linhas[3], Linhas[4]});
    // The lookup also sees rows inserted earlier in this loop, so recipients 7, 7 and 9 give two
    // rows.
    for (int para : Destinatarios)
        if (!ExisteRegistro(QStringLiteral("select menspara_mens_cod from mens_para where menspara_mens_cod=:0 and "
                                           "menspara_para=:1"),
                            QVariantList{codigo, para}))
            ExecutarComando(QStringLiteral("insert into mens_para (menspara_mens_cod,menspara_para,menspara_dtreceb,"
                                           "menspara_dtexc) values (:0,:1,null,null)"),
                            QVariantList{codigo, para});
    return codigo;
}

void TMensagem::Enviar()
{
    QList<int> para;
    // Entries must not be null, as each is dereferenced here.
    for (const auto& d : Destinatarios)
        para << d->Codigo;
    const QString linhas[5] = {Texto1, Texto2, Texto3, Texto4, Texto5};
    TControleTransacao::Executar(this, [&] { Codigo = GravarMensagem(Assunto, linhas, para); });
}

} // namespace tavoren
