#include "UnFichaAtendimento.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren {

void ValidarFichaAtendimento(const TFichaAtendimento& f, const QList<TItemFicha>& Itens)
{
    const auto recusar = [](const char* m) { throw EFichaAtendimento(m); };
    if (f.Protocolo.trimmed().toLongLong() <= 0)
        recusar("Informe o protocolo.");
    if (f.Cliente <= 0)
        recusar("Informe o cliente.");
    if (f.Consumidor <= 0)
        recusar("Informe o consumidor final.");
    if (f.NotaNumero <= 0)
        recusar("Informe a nota.");
    if (f.NotaSerie.trimmed().toInt() <= 0)
        recusar("Informe a serie da nota.");
    if (f.Departamento <= 0)
        recusar("Informe qual o departamento responsável.");
    if (!f.Encaminhamento.isValid())
        recusar("Informe data do encaminhamento.");
    if (f.Reclamante.trimmed().isEmpty())
        recusar("Informe o reclamante.");
    if (f.Canal.trimmed().isEmpty())
        recusar("Informe o canal de atendimento.");
    if (Itens.isEmpty())
        recusar("Informe o produto.");
}

int GravarFichaAtendimento(TDatabase& Banco, const TFichaAtendimento& f, const QList<TItemFicha>& Itens, int Empresa,
                           int Usuario)
{
    ValidarFichaAtendimento(f, Itens);
    TDecimal total;
    for (const TItemFicha& i : Itens)
        total = total + i.Valor;
    return TControleTransacao::Executar(Banco, [&] {
        int codigo = f.Codigo;
        const QVariantList v{Empresa,
                             Usuario,
                             f.Protocolo.trimmed(),
                             f.Cliente,
                             f.Consumidor,
                             f.NotaNumero,
                             f.NotaSerie.trimmed(),
                             total.Texto(),
                             f.Canal.trimmed(),
                             f.Encaminhamento,
                             f.Departamento,
                             f.Reclamante.trimmed(),
                             f.Finalizado ? QStringLiteral("S") : QStringLiteral("N"),
                             f.Url.trimmed(),
                             f.Finalizado && f.Fechamento.isValid() ? QVariant(f.Fechamento) : QVariant()};
        if (codigo == 0) {
            codigo = AbrirConsultaValor(Banco, QStringLiteral("select nextval ('seq_fa')")).toInt();
            ExecutarComando(Banco,
                            QStringLiteral("insert into fa (faempparcod, facadusuparcod, faprotocolo, facliparcod, "
                                           "facfparcod, fanfnum, fanfserie, favl, facanal, fadtencaminhamento, fadepecod, "
                                           "fareclamante, fafinalizado, faurl, fadtfech, fasta, fadtlanc, facod) values "
                                           "(:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, case when "
                                           ":15 = 'S' then 'FA' else 'AA' end, current_date, :16)"),
                            v + QVariantList{f.Finalizado ? QStringLiteral("S") : QStringLiteral("N"), codigo});
        } else {
            ExecutarComando(Banco,
                            QStringLiteral("update fa set faempparcod = :0, facadusuparcod = :1, faprotocolo = :2, "
                                           "facliparcod = :3, facfparcod = :4, fanfnum = :5, fanfserie = :6, favl = :7, "
                                           "facanal = :8, fadtencaminhamento = :9, fadepecod = :10, fareclamante = :11, "
                                           "fafinalizado = :12, faurl = :13, fadtfech = case when cast(:14 as date) is null then "
                                           "fadtfech else cast(:15 as date) end, fasta = case when :16 = 'S' then 'FA' else fasta end, "
                                           "fadtlanc = current_date where facod = :17"),
                            v + QVariantList{v.last(), f.Finalizado ? QStringLiteral("S") : QStringLiteral("N"), codigo});
        }
        ExecutarComando(Banco, QStringLiteral("delete from fai where faifacod = :0"), codigo);
        for (const TItemFicha& i : Itens)
            ExecutarComando(Banco,
                            QStringLiteral("insert into fai (faifacod, faiprocod, faiprovl, faidefeito, faiobs) values "
                                           "(:0, :1, :2, :3, :4)"),
                            QVariantList{codigo, i.Produto, i.Valor.Texto(), i.Defeito, i.Observacao});
        return codigo;
    });
}

void ExcluirFichaAtendimento(TDatabase& Banco, int Codigo)
{
    TControleTransacao::Executar(Banco, [&] {
        ExecutarComando(Banco, QStringLiteral("delete from fai where faifacod = :0"), Codigo);
        ExecutarComando(Banco, QStringLiteral("delete from fa where facod = :0"), Codigo);
    });
}

} // namespace tavoren
