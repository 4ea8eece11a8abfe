// The week's loads beyond their assembly and expedition: the first load's bank slips printed on Tuesday and matched
// on Friday with the titles its installments became, an invoice's volumes kept and their labels printed on the
// simulated label printer on Wednesday. See docs/scenario.md ("Loads
// in the week: blind count, volumes, bank slips").

#include "SemanaDistribuidora.h"
#include "OperadorDia.h"
#include "TelasDia.h"
#include "finance/slips/UnFormImprBol.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "logistics/transport/UnServicoTransporte.h"
#include "logistics/checks/UnFormConfCega.h"
#include "logistics/checks/UnFormLancConfCega.h"
#include "logistics/transport/UnFormManVol.h"
#include "tests/devices/labels/ImpressoraEtiquetaSimulada.h"
#include "tests/support/RespostasImpressao.h"

#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>

namespace tavoren::cenario {

namespace {

// Each slip of a run of layout 237, one a page: "invoice-series/installment:cents", sorted.
QStringList SlipsDoArquivo(const QByteArray& conteudo)
{
    static const QRegularExpression documento(QStringLiteral("\\b(\\d+-\\w+/\\d+)\\b"));
    static const QRegularExpression valor(QStringLiteral("^ {37,}([\\d.]+,\\d\\d)\\s*$"),
                                          QRegularExpression::MultilineOption);
    QStringList slips;
    for (const QString& pagina : TextoDeWindows1252(conteudo).split(u'\f', Qt::SkipEmptyParts)) {
        const auto d = documento.match(pagina);
        const auto v = valor.match(pagina);
        if (d.hasMatch() && v.hasMatch())
            slips << d.captured(1) + u':' + QString::number(Centavos(v.captured(1)));
    }
    slips.sort();
    return slips;
}

// The checker who, typing a product already counted, chooses to change its count ("Alterar").
class TConferente : public TOperadorDia {
public:
    int ExibirMensagem(TFormMens& janela, const TMensagemExibida& m) override
    {
        const int r = TOperadorDia::ExibirMensagem(janela, m);
        return m.tipo == tmAlterarExcluir ? int(mrYes) : r;
    }
};

} // namespace

void TSemanaDistribuidora::cargasDoDia(int dia)
{
    if (dia == 1)
        boletosCarga();
    else if (dia == 2)
        volumesEtiquetas();
}

// Tuesday's blind check, counted and not yet released: the checker recounts one product and types a unit short; the
// analysis shows the count below the picking list; the checker types the right count again and the analysis shows
// none short, so the release that follows goes through with everything picked.
void TSemanaDistribuidora::divergenciaCega(int checagem)
{
    TQuery contado{QStringLiteral("select uvecodbar, cciprocod, cciuvecod, cciqtde from cci join uve on uvecod = "
                                  "cciuvecod where ccicccod = :0 and cciqtde >= 2 order by uvecodbar limit 1")};
    contado.Open(QVariantList{checagem});
    if (contado.Eof()) {
        falha(QStringLiteral("conferência cega %1: nenhum produto contado duas vezes ou mais").arg(checagem));
        return;
    }
    const QString barras = contado[u"uvecodbar"].AsString();
    const int produto = contado[u"cciprocod"].AsInteger(), embalagem = contado[u"cciuvecod"].AsInteger();
    const double certo = contado[u"cciqtde"].AsFloat();
    TConferente operador;
    EscolherNaLista(operador, QStringLiteral("cccod"), checagem);
    const auto contar = [&](double quantidade) {
        QPointer<TFormLancConfCega> f = Abrir<TFormLancConfCega>("formlancconfcega");
        Clicar(f, "tbBuscar");
        Clicar(f, "tbAlterar");
        Digitar(f, "EditProduto", barras);
        Digitar(f, "EditQtde", FormatFloat(QStringLiteral("0.##"), quantidade));
        Tecla(f, "EditQtde", Qt::Key_Return);
        Clicar(f, "tbGravar");
        delete f.data();
        return valor(QStringLiteral("select cciqtde from cci where ccicccod = :0 and cciprocod = %1 and cciuvecod = %2")
                         .arg(produto)
                         .arg(embalagem),
                     checagem);
    };
    // What the analysis shows: the products counted below their picking list, "product:counted/picked".
    const auto curtos = [&] {
        QStringList l;
        QPointer<TFormConfCega> a = Abrir<TFormConfCega>("formconfcega");
        Clicar(a, "tbBuscar");
        for (const TProdutoAnalise& p : a->Analise.Produtos)
            if (p.Contada() < p.Romaneio)
                l << QStringLiteral("%1:%2/%3").arg(p.Produto).arg(p.Contada()).arg(p.Romaneio);
        delete a.data();
        return l.join(u' ');
    };
    conferir(QStringLiteral("conferência cega: divergência digitada"), contar(certo - 1), QString::number(certo - 1));
    conferir(QStringLiteral("conferência cega: divergência na análise"), curtos(),
             QStringLiteral("%1:%2/%3").arg(produto).arg(certo - 1).arg(certo));
    conferir(QStringLiteral("conferência cega: divergência corrigida"), contar(certo), QString::number(certo));
    conferir(QStringLiteral("conferência cega: nada a menos na análise"), curtos(), QString());
    m_divergenciaCega = QStringLiteral("produto %1: %2 digitado, %3 corrigido").arg(produto).arg(certo - 1).arg(certo);
    // Only the lists of checks and the change of a counted product were asked; a notice is a refusal.
    for (const QString& m : operador.mensagens)
        if (!m.startsWith(u'[') && !m.startsWith(QStringLiteral("Registro já existente")))
            falha(QStringLiteral("conferência cega, recontagem: ") + m);
}

// Tuesday, the loads invoiced and not yet expedited: the bank set up on "Configurações de Boletos" and the first
// load's slips printed on "Imprimir Boletos" (the day's step); each slip in the file is one open bank-slip
// installment of the load, its value to the cent.
void TSemanaDistribuidora::boletosCarga()
{
    m_cargaBoletos = m_cargas.value(0);
    conferir(QStringLiteral("boletos: carga ainda não expedida"),
             valor(QStringLiteral("select carsta from car where carcod = :0"), m_cargaBoletos), QStringLiteral("FT"));
    Boletos();
    QFile arquivo(ObterPastaDesktop() + QStringLiteral("/Boleto.txt"));
    m_boletosImpressos = arquivo.open(QIODevice::ReadOnly) ? SlipsDoArquivo(arquivo.readAll()) : QStringList();
    const QStringList parcelas = codigosTexto(
        QStringLiteral("select cprdocnum || '-' || trim(cprdocserie) || '/' || cprpgcod || ':' || round(cprpgv * 100)::bigint "
                       "from nf join cpr on cprempparcod = nfempparcod and cprdocnum = nfnum and cprdocserie = nfserie "
                       "and cprparcod = nfparcod join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod "
                       "and cprpgsta not in ('D','X') join tc on tccod = cprpgtccod and tctdoc = 'BO' where "
                       "nfpvcarcod = %1 and nfempparcod = 1")
            .arg(m_cargaBoletos));
    conferir(QStringLiteral("boletos impressos = parcelas em boleto da carga"), m_boletosImpressos.join(u' '),
             parcelas.join(u' '));
}

// Wednesday, the loads invoiced and their NF-e not yet sent: the first load's first invoice gets its volumes and
// species on "Controle de Volumes" and one matrix label per volume printed on the label printer (a pseudo-terminal).
// The sheet of labels is typed on its register and the label printer's port on the configuration screen.
void TSemanaDistribuidora::volumesEtiquetas()
{
    NoEscritorio();
    m_notaVolumes = valor(QStringLiteral("select nfcod from nf where nfcarcod = :0 and nfsta <> 'EX' order by nfnum "
                                         "limit 1"),
                          m_cargas.value(0))
                        .toInt();
    if (!m_notaVolumes) {
        falha(QStringLiteral("volumes: a carga %1 sem notas").arg(m_cargas.value(0)));
        return;
    }
    test::TImpressoraEtiquetaSimulada etiquetas;
    const QString layout = folhaEtiquetas(QStringLiteral("VOLUMES"), 2);
    impressoraConfigurada(QStringLiteral("ETIQUETAS"), etiquetas.Porta());
    NoEscritorio();
    TOperadorDia operador;
    EscolherRegistro(operador, QStringLiteral("nfcod"), m_notaVolumes);
    operador.janelas.insert(QStringLiteral("FormImpressoras"), test::impressora(etiquetas.Porta()));
    QByteArray recebido;
    {
        QPointer<TFormManVol> f = Abrir<TFormManVol>("formmanvol");
        Clicar(f, "tbBuscar");
        Clicar(f, "tbAlterar");
        Digitar(f, "DBEditVolumes", QString::number(kVolumesNota));
        Digitar(f, "DBEditEspecie", QStringLiteral("caixa"));
        Clicar(f, "tbGravar");
        Escolher(f, "ComboModo", 1); // "Matricial"
        Digitar(f, "EditLayout", layout);
        Clicar(f, "tbImprimir");
        recebido = etiquetas.Recebido();
        delete f.data();
    }
    impressoraConfigurada(QStringLiteral("ETIQUETAS"), QString());
    conferir(QStringLiteral("volumes da nota"),
             valor(QStringLiteral("select nfvol::int || ':' || nfespecievolume from nf where nfcod = :0"), m_notaVolumes),
             QStringLiteral("%1:CAIXA").arg(kVolumesNota));
    const QString texto = TextoDeWindows1252(recebido);
    m_etiquetas = 0;
    for (int v = 1; v <= kVolumesNota; ++v)
        m_etiquetas += texto.contains(QStringLiteral("%1 de %2 Volume(s)").arg(v).arg(kVolumesNota)) ? 1 : 0;
    if (m_etiquetas != kVolumesNota || !recebido.startsWith(SequenciaEtiquetaVolume()))
        falha(QStringLiteral("etiquetas de volume: %1 de %2 na impressora (%3) %4")
                  .arg(m_etiquetas)
                  .arg(kVolumesNota)
                  .arg(QString::fromLatin1(recebido.left(120).toHex()), operador.mensagens.join(QStringLiteral(" / "))));
}

// Friday, before the expedition: the slips' titles listed on "Imprimir Boletos" ("Efetivada" "Sim") are the printed
// installments, each once and to the cent, but those of an invoice the client paid by cheque or cancelled since.
void TSemanaDistribuidora::conferirCargasSemana()
{
    NoEscritorio();
    if (m_cargaBoletos) {
        // No title of a slip whose invoice was paid at once by the client's cheque (its installments finalised
        // into a title of another type) or cancelled since (its installments cancelled with it).
        const QStringList semTitulo = codigosTexto(
            QStringLiteral("select distinct cprdocnum::text from nf join cpr on cprempparcod = nfempparcod and "
                           "cprdocnum = nfnum and cprdocserie = nfserie and cprparcod = nfparcod join cprpg on "
                           "cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod left join cde on "
                           "cdecprpgcprempparcod = cprempparcod and cdecprpgcprcod = cprcod and cdecprpgcod = cprpgcod "
                           "left join doc on doccod = cdedoccod and docempparcod = cdecprpgcprempparcod left join tc on "
                           "tccod = doctccod where nfpvcarcod = %1 and nfempparcod = 1 and (cprpgsta in ('D','X') or "
                           "tctdoc <> 'BO')")
                .arg(m_cargaBoletos));
        QStringList esperados;
        for (const QString& s : m_boletosImpressos)
            if (!semTitulo.contains(s.section(u'-', 0, 0)))
                esperados << s.section(u'-', 0, 0) + u':' + s.section(u':', 1);
        esperados.sort();
        m_boletosSemTitulo = int(m_boletosImpressos.size() - esperados.size());
        QStringList titulos;
        {
            QPointer<TFormImprBol> f = Abrir<TFormImprBol>("formimprbol");
            Componente<QRadioButton>(f, "RGEfet_1")->click();
            Digitar(f, "EditCar", QString::number(m_cargaBoletos));
            Clicar(f, "btnSelecionar");
            for (f->QBol.First(); !f->QBol.Eof(); f->QBol.Next())
                titulos << f->QBol[u"documento"].AsString().trimmed() + u':' +
                               QString::number(qRound64(f->QBol[u"cprpgv"].AsFloat() * 100));
            delete f.data();
        }
        titulos.sort();
        m_titulosBoletos = titulos.size();
        conferir(QStringLiteral("títulos dos boletos da carga %1").arg(m_cargaBoletos), titulos.join(u' '),
                 esperados.join(u' '));
    }
}

QStringList TSemanaDistribuidora::relatorioCargas() const
{
    return {QStringLiteral("Conferência cega (terça): divergência na recontagem, %1, antes da liberação")
                .arg(m_divergenciaCega),
            QStringLiteral("Boletos (terça): carga %1, %2 boletos no layout 237 iguais às parcelas; %3 títulos na sexta, "
                           "cada um uma vez e ao centavo (%4 sem título: nota paga em cheque ou cancelada)")
                .arg(m_cargaBoletos)
                .arg(m_boletosImpressos.size())
                .arg(m_titulosBoletos)
                .arg(m_boletosSemTitulo),
            QStringLiteral("Volumes (quarta): nota %1 com %2 volumes, %3 etiquetas na impressora de etiquetas, "
                           "por volume")
                .arg(m_notaVolumes)
                .arg(kVolumesNota)
                .arg(m_etiquetas)};
}

QStringList TSemanaDistribuidora::codigosTexto(const QString& sql) const
{
    QStringList r;
    TQuery q{sql};
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        r << q.Fields(0).AsString().trimmed();
    r.sort();
    return r;
}

} // namespace tavoren::cenario
