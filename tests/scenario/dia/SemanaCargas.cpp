// The week's loads beyond their assembly and expedition: the first load's bank slips printed on Tuesday and matched
// on Friday with the titles its installments became, an invoice's volumes kept and their labels printed on the
// simulated label printer on Wednesday. See docs/scenario.md ("Loads
// in the week: blind count, volumes, bank slips").

#include "SemanaDistribuidora.h"
#include "OperadorDia.h"
#include "TelasDia.h"
#include "finance/slips/UnFormImprBol.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "logistics/transport/UnServicoTransporte.h"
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

// "1.234,56" in cents.
qint64 Centavos(QString texto)
{
    texto.remove(u'.').replace(u',', u'.');
    return qRound64(texto.toDouble() * 100);
}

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

void ComoAdministrador()
{
    Sessao().Login = QStringLiteral("tavoren");
    Sessao().Usuario = 2;
    Sessao().Numero = 0;
}

} // namespace

void TSemanaDistribuidora::cargasDoDia(int dia)
{
    if (dia == 1)
        boletosCarga();
    else if (dia == 2)
        volumesEtiquetas();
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
// The sheet of labels and the printer's port are SQL steps (docs/scenario.md).
void TSemanaDistribuidora::volumesEtiquetas()
{
    ComoAdministrador();
    m_notaVolumes = valor(QStringLiteral("select nfcod from nf where nfcarcod = :0 and nfsta <> 'EX' order by nfnum "
                                         "limit 1"),
                          m_cargas.value(0))
                        .toInt();
    if (!m_notaVolumes) {
        falha(QStringLiteral("volumes: a carga %1 sem notas").arg(m_cargas.value(0)));
        return;
    }
    test::TImpressoraEtiquetaSimulada etiquetas;
    const QString layout = valor(QStringLiteral(
        "insert into confgetiq (confgetiqid, confgetiqdes, confgetiqimpr, confgetiqpag, confgetiqfonte, confgetiqce) "
        "select coalesce(max(confgetiqid), 0) + 1, 'VOLUMES', 'EPSON', 'A4', 'ARIAL', 2 from confgetiq returning "
        "confgetiqid"));
    valor(QStringLiteral("insert into impressora (impr_nome, impr_porta) values ('ETIQUETAS', :0) returning impr_nome"),
          etiquetas.Porta());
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
    TQuery{QStringLiteral("delete from impressora where impr_nome = 'ETIQUETAS'")}.ExecSQL();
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
// installments, each once and to the cent, but those of the invoice the client paid by cheque.
void TSemanaDistribuidora::conferirCargasSemana()
{
    ComoAdministrador();
    if (m_cargaBoletos) {
        // The invoice paid at once by the client's cheque: its installments finalised into a title of another type.
        const QStringList pagasCheque = codigosTexto(
            QStringLiteral("select distinct cprdocnum::text from nf join cpr on cprempparcod = nfempparcod and "
                           "cprdocnum = nfnum and cprdocserie = nfserie and cprparcod = nfparcod join cde on "
                           "cdecprpgcprempparcod = cprempparcod and cdecprpgcprcod = cprcod join doc on doccod = "
                           "cdedoccod and docempparcod = cdecprpgcprempparcod join tc on tccod = doctccod and tctdoc <> "
                           "'BO' where nfpvcarcod = %1 and nfempparcod = 1")
                .arg(m_cargaBoletos));
        QStringList esperados;
        for (const QString& s : m_boletosImpressos)
            if (!pagasCheque.contains(s.section(u'-', 0, 0)))
                esperados << s.section(u'-', 0, 0) + u':' + s.section(u':', 1);
        esperados.sort();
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
    return {QStringLiteral("Boletos (terça): carga %1, %2 boletos no layout 237 iguais às parcelas; %3 títulos na sexta, "
                           "cada um uma vez e ao centavo")
                .arg(m_cargaBoletos)
                .arg(m_boletosImpressos.size())
                .arg(m_titulosBoletos),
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
