// The Quattro driver's documents: the coupon, non-fiscal receipts, reports and linked receipts, the readings
// printed or read in blocks, the tables with their totals, and cheques with the banks' layouts.

#include "VUVuECFQuattro.h"

#include "devices/VUVuECF.h"
#include "devices/VUVuECFCampos.h"
#include "devices/devicelayer/VUVuUtil.h"
#include "framework/data/PastaPrograma.h"
#include "platform/IniFile.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace tavoren {

using namespace campos;

namespace {

// The cheque layouts by bank when the program folder has no "Formato_cheque.txt": bank code, then layout.
const char* const kFormatosCheque[] = {
    "00108080607071005", "00308080707061005", "00408080707071005", "00808080607061005", "02108080706071005",
    "02208080607071005", "02408080607071005", "02708080707061005", "02908120607081005", "03108080706071005",
    "03208070607081005", "03308080608071005", "03408070607071005", "03608070707061005", "03708080706071005",
    "03808110707061005", "04108070708071005", "04808080606061005", "07008080707071005", "10408080708091005",
    "15110070607071005", "15308080608061005", "18408080707071005", "20108090706061005", "21408080808081005",
    "23008080805091005", "23108080706081005", "23308080707061005", "23709090706071005", "24408080607071005",
    "25808100607061005", "26708080808061005", "29108060706071005", "29408080607071005", "30808080607071005",
    "32008080707081005", "34108100808081005", "34708090607081005", "35108080606081005", "35308080606061005",
    "35608110506061005", "35609100605071005", "36608090607061005", "36908090607061005", "37008070707061005",
    "37208080706081005", "37608100808081005", "38908100807081005", "39208070807071005", "39408060707091005",
    "39908080707071005", "40909090706061005", "42008070706071005", "42208080707071005", "42408100706071005",
    "47208060707081005", "47908100607061005", "48708080607071005", "48908070707071005", "49908070707071005",
    "61108080707061005", "74514070706071005", "90005050505050505",
};

QStringList linhas(const QString& Texto, int Colunas, int Max)
{
    QStringList l = AjustaLinhas(Texto, Colunas, Max).split(u'\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

} // namespace

QString TVUVuECFQuattro::imprimindo(const QString& Cmd, int t)
{
    AguardaImpressao = true;
    return EnviaComandoComTimeOut(Cmd, t);
}

// ---- commands that change the memory --------------------------------------------------------------------------

QString TVUVuECFQuattro::memoria(const QString& Nome, const std::function<QString()>& Enviar,
                                 const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar)
{
    return ExecutarComandoMemoria(Nome, Enviar, Conferir, Verificar);
}

// A value the printer moved by `Passo` (done) or kept (not done); anything else is not known.
TVUVuECFConferencia TVUVuECFQuattro::conferirValor(double Antes, double Agora, double Passo)
{
    if (std::abs(Passo) < 0.005)
        return TVUVuECFConferencia::Desconhecido;
    if (std::abs(Agora - (Antes + Passo)) < 0.005)
        return TVUVuECFConferencia::Feito;
    return std::abs(Agora - Antes) < 0.005 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
}

// ---- coupon -----------------------------------------------------------------------------------------------------

void TVUVuECFQuattro::AbreCupom()
{
    UltimoAvisoPoucoPapel = 0;
    TVUVuECFConsumidor& c = Consumidor();
    const QString doc = c.Documento().trimmed();
    // Told by the COO, which the opening moves by one, and the coupon open.
    const int coo = ExecutarLeitura([this] { return cooLido(); });
    memoria(QStringLiteral("abertura do cupom"),
            [&] { return imprimindo(QStringLiteral("17") + (doc.isEmpty() ? QString() : preenche(doc, 20)), 10); },
            [this, coo] {
                const bool aberto = documentoAberto();
                const int agora = cooLido();
                if (aberto && agora == coo + 1)
                    return TVUVuECFConferencia::Feito;
                return !aberto && agora == coo ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se há um cupom aberto na impressora"));
    CupomSubtotalizado = false;
    c.SetEnviado(!doc.isEmpty() && c.Nome().trimmed().isEmpty() && c.Endereco().trimmed().isEmpty());
}

void TVUVuECFQuattro::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF,
                                double Qtd, double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                                const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int)
{
    if (Qtd > 9999)
        throw EVUVuECFCMDInvalido(QStringLiteral("Quantidade deve ser inferior a 9999."));
    if (ValorDescontoAcrescimo > 0 && DescontoAcrescimo == u"A")
        throw EVUVuECFCMDInvalido(QStringLiteral("ECF ") + ModeloStr + QStringLiteral(" não permite Acréscimo por Item"));
    QString descricao = Descricao;
    if (!Unidade.isEmpty())
        descricao += u' ' + preenche(Unidade, 2);
    QString extra;
    if (DescricaoGrande) {
        extra = descricao.mid(23).trimmed();
        if (!extra.isEmpty())
            extra = preenche(extra, 40 * std::min(int(extra.size()) / 40 + 1, 4));
    }
    const bool arredonda = GetArredonda();
    const double bruto = Qtd * ValorUnitario;
    const double total = arredonda ? ArredondaABNT(bruto, 2) : std::trunc(std::round(bruto * 100 * 1e9) / 1e9) / 100.0;
    const QString cmd = QStringLiteral("01") + preenche(Codigo, 13) + num(std::llround(Qtd * 1000), 7)
                        + num(std::llround(ValorUnitario * 1000), 9) + QString(12, u' ') + u'~' + preenche(descricao, 23)
                        + AliquotaECF + extra;
    // The printer's item counter ("28"), read before, against the one after.
    const int itens = ExecutarLeitura([this] { return GetNumUltimoItem(); });
    memoria(QStringLiteral("venda do item"), [&] { return EnviaComando(cmd); },
            [this, itens] {
                if (!documentoAberto())
                    return TVUVuECFConferencia::Desconhecido;
                const int agora = GetNumUltimoItem();
                return agora == itens + 1 ? TVUVuECFConferencia::Feito
                       : agora == itens   ? TVUVuECFConferencia::NaoFeito
                                          : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se o item \"") + Descricao.trimmed().left(29)
                + QStringLiteral("\" foi registrado no cupom (o último item impresso)"));
    CupomSubtotalizado = false;
    if (ValorDescontoAcrescimo > 0) {
        const double v = TipoDescontoAcrescimo == u"%" ? std::round(ValorDescontoAcrescimo / 100 * total * 100) / 100
                                                      : ValorDescontoAcrescimo;
        const double antes = ExecutarLeitura([this] { return GetSubTotal(); });
        memoria(QStringLiteral("desconto no item"),
                [&] { return EnviaComando(QStringLiteral("02") + QString(10, u' ') + centavos(v, 12)); },
                [=, this] { return conferirValor(antes, GetSubTotal(), -v); },
                QStringLiteral("se o desconto foi lançado no último item"));
    }
}

void TVUVuECFQuattro::CancelaItemVendido(int NumItem)
{
    // The item's value leaves the subtotal; a printer refuses an item cancelled twice.
    const double antes = ExecutarLeitura([this] { return GetSubTotal(); });
    memoria(QStringLiteral("cancelamento do item"), [&] { return EnviaComando(QStringLiteral("04") + num(NumItem, 3)); },
            [=, this] {
                const double agora = GetSubTotal();
                if (agora < antes - 0.005)
                    return TVUVuECFConferencia::Feito;
                return std::abs(agora - antes) < 0.005 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se o item %1 foi cancelado no cupom").arg(NumItem));
}

void TVUVuECFQuattro::SubtotalizaCupom(double DescontoAcrescimo, const QString&)
{
    if (DescontoAcrescimo != 0) {
        const QString cmd = DescontoAcrescimo > 0
                                ? QStringLiteral("11  0000") + centavos(DescontoAcrescimo, 11)
                                : QStringLiteral("03") + QString(10, u' ') + centavos(-DescontoAcrescimo, 12);
        const double antes = ExecutarLeitura([this] { return GetSubTotal(); });
        memoria(QStringLiteral("desconto ou acréscimo no subtotal"), [&] { return EnviaComandoComTimeOut(cmd, 3); },
                [=, this] { return conferirValor(antes, GetSubTotal(), DescontoAcrescimo); },
                QStringLiteral("se o desconto ou acréscimo foi lançado no subtotal do cupom"));
    }
    CupomSubtotalizado = true;
}

// The amount paid, read before, moved by the payment.
void TVUVuECFQuattro::pagar(const QString& CodFormaPagto, double Valor, const QString& Observacao)
{
    const double antes = ExecutarLeitura([this] { return GetTotalPago(); });
    memoria(QStringLiteral("pagamento"),
            [&] {
                return EnviaComandoComEspera(QStringLiteral("10") + CodFormaPagto + centavos(Valor, 12) + u'{'
                                                 + Observacao.left(80),
                                             5, 5);
            },
            [=, this] { return conferirValor(antes, GetTotalPago(), Valor); },
            QStringLiteral("se o pagamento de ") + QString::number(Valor, 'f', 2).replace(u'.', u',')
                + QStringLiteral(" foi registrado no cupom"));
}

void TVUVuECFQuattro::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao, bool, int)
{
    pagar(CodFormaPagto, Valor, Observacao);
    CupomSubtotalizado = true;
}

// "12" closes the coupon or the non-fiscal receipt: no document open, done; one still open, not done.
void TVUVuECFQuattro::fechar(const QString& Cmd)
{
    memoria(QStringLiteral("fechamento do documento"), [&] { return imprimindo(Cmd, 10); },
            [this] { return documentoAberto() ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Feito; },
            QStringLiteral("se o documento foi fechado"));
}

void TVUVuECFQuattro::FechaCupom(const QString& Observacao, int)
{
    QString cmd = QStringLiteral("12");
    for (const QString& l : linhas(Observacao, Colunas, 8))
        cmd += u'0' + preenche(l, Colunas);
    fechar(cmd);
    CupomSubtotalizado = false;
}

// An open coupon cancelled leaves no document open; the last coupon closed is cancelled by a document of its own,
// which takes the next COO.
QString TVUVuECFQuattro::cancelar()
{
    const bool aberto = ExecutarLeitura([this] { return documentoAberto(); });
    const auto conferir = aberto ? ConferirPeloFechamento([this] { return documentoAberto(); })
                                 : ConferirPeloContador([this] { return cooLido(); });
    return memoria(QStringLiteral("cancelamento do cupom"), [this] { return imprimindo(QStringLiteral("05"), 25); },
                   conferir, QStringLiteral("se o cupom foi cancelado (o último documento impresso)"));
}

void TVUVuECFQuattro::CancelaCupom(int)
{
    // An answer of the printer's status in place of ".+" (read back as done: none) with the coupon in payment: pay
    // it, close it and cancel it again.
    const QString r = cancelar();
    if (!r.isEmpty() && !r.startsWith(QLatin1String(".+")) && GetEstado() == estPagamento) {
        pagar(QStringLiteral("01"), GetSubTotal(), {});
        fechar(QStringLiteral("12"));
        cancelar();
    }
    // The cancelled coupon is no longer in payment, whatever its payments were.
    CupomSubtotalizado = false;
    FechaRelatorio();
}

// ---- non-fiscal receipts, reports -------------------------------------------------------------------------------

void TVUVuECFQuattro::AbreNaoFiscal(const QString&, const QString&, const QString&)
{
    const int coo = ExecutarLeitura([this] { return cooLido(); });
    memoria(QStringLiteral("abertura do comprovante não fiscal"),
            [this] { return EnviaComandoComTimeOut(QStringLiteral("19"), 5); },
            [this, coo] {
                const bool aberto = documentoAberto();
                const int agora = cooLido();
                if (aberto && agora == coo + 1)
                    return TVUVuECFConferencia::Feito;
                return !aberto && agora == coo ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
            },
            QStringLiteral("se há um comprovante não fiscal aberto na impressora"));
}

void TVUVuECFQuattro::RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString&)
{
    const double antes = ExecutarLeitura([this] { return GetSubTotal(); });
    memoria(QStringLiteral("item não fiscal"),
            [&] { return EnviaComandoComTimeOut(QStringLiteral("07") + CodCNF + centavos(Valor, 12), 3); },
            [=, this] { return conferirValor(antes, GetSubTotal(), Valor); },
            QStringLiteral("se o item foi registrado no comprovante"));
}

void TVUVuECFQuattro::EfetuaPagamentoNaoFiscal(const QString& CodFormaPagto, double Valor, const QString& Observacao,
                                               bool)
{
    pagar(CodFormaPagto, Valor, Observacao);
}

void TVUVuECFQuattro::FechaNaoFiscal(const QString&, int) { fechar(QStringLiteral("12")); }

// A report and a linked receipt print with the next COO.
void TVUVuECFQuattro::AbreRelatorioGerencial(int)
{
    memoria(QStringLiteral("abertura do relatório gerencial"), [this] { return imprimindo(QStringLiteral("13S"), 50); },
            ConferirPeloContador([this] { return cooLido(); }),
            QStringLiteral("se o relatório gerencial foi aberto"));
}

void TVUVuECFQuattro::LinhaRelatorioGerencial(const QString& Linha, int)
{
    ImprimirLinhaALinha(Linha, QStringLiteral("080"));
}

void TVUVuECFQuattro::AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString&, double)
{
    bool ok = false;
    const int coo = COO.trimmed().toInt(&ok);
    if (!ok)
        throw EVUVuECFErro(QStringLiteral("'%1' is not a valid integer value").arg(COO));
    const QString cmd = QStringLiteral("1900") + num(coo, 4) + CodFormaPagto;
    memoria(QStringLiteral("abertura do cupom vinculado"), [&] { return imprimindo(cmd, 10); },
            ConferirPeloContador([this] { return cooLido(); }),
            QStringLiteral("se o cupom vinculado foi aberto"));
}

void TVUVuECFQuattro::LinhaCupomVinculado(const QString& Linha) { LinhaRelatorioGerencial(Linha); }

void TVUVuECFQuattro::FechaRelatorio()
{
    // A report open ("5605") closes with "08", told by the printer out of it; a linked or non-fiscal receipt
    // ("5606") with "12".
    const auto relatorio = [this] { return relatorioAberto(); };
    if (ExecutarLeitura(relatorio))
        memoria(QStringLiteral("fechamento do relatório"), [this] { return imprimindo(QStringLiteral("08"), 10); },
                ConferirPeloFechamento(relatorio), QStringLiteral("se o relatório foi fechado"));
    if (ExecutarLeitura([this] { return documentoAberto(); }))
        fechar(QStringLiteral("12"));
}

// ---- readings ---------------------------------------------------------------------------------------------------

void TVUVuECFQuattro::LeituraX()
{
    // Told by the COO, which the reading moves by one.
    memoria(QStringLiteral("leitura X"), [this] { return imprimindo(QStringLiteral("13N"), 45); },
            ConferirPeloContador([this] { return cooLido(); }), QStringLiteral("se a leitura X foi impressa"));
}

void TVUVuECFQuattro::LeituraXSerial(QStringList& Linhas)
{
    Linhas.clear();
    LeituraEmBlocos(QStringLiteral("13|"), Linhas);
}

void TVUVuECFQuattro::ReducaoZ(const QDateTime& DataHora)
{
    // Told by the closings counter.
    memoria(QStringLiteral("redução Z"), [this] { return imprimindo(QStringLiteral("14N"), 50); },
            ConferirPeloContador([this] { return contador(QStringLiteral("5601"), QStringLiteral("CRZ")); }),
            QStringLiteral("se a redução Z foi impressa"));
    if (DataHora.isValid()) {
        try {
            EnviaComando(QStringLiteral("35") + DataHora.toString(QStringLiteral("hhmmssddMMyy")));
        } catch (const std::exception&) {
        }
    }
}

// The printed reading is a document of its own: told by the COO it takes.
void TVUVuECFQuattro::leituraMemoriaFiscal(const QString& Cmd, int t)
{
    memoria(QStringLiteral("leitura da memória fiscal"), [&] { return imprimindo(Cmd, t); },
            ConferirPeloContador([this] { return cooLido(); }), QStringLiteral("se a leitura da memória fiscal foi impressa"));
}

void TVUVuECFQuattro::LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool)
{
    leituraMemoriaFiscal(QStringLiteral("15") + num(ReducaoInicial, 4) + num(ReducaoFinal, 4), ReducaoFinal - ReducaoInicial + 20);
}

void TVUVuECFQuattro::LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal, bool)
{
    leituraMemoriaFiscal(QStringLiteral("16") + ddmmyy(DataInicial.date()) + ddmmyy(DataFinal.date()),
                         int(DataInicial.date().daysTo(DataFinal.date())) + 20);
}

void TVUVuECFQuattro::LeituraMemoriaFiscalSerialPorReducao(int ReducaoInicial, int ReducaoFinal, QStringList& Linhas,
                                                           bool)
{
    LeituraEmBlocos(QStringLiteral("15") + num(ReducaoInicial, 4) + num(ReducaoFinal, 4) + u'|', Linhas);
}

void TVUVuECFQuattro::LeituraMemoriaFiscalSerialPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                                        QStringList& Linhas, bool)
{
    LeituraEmBlocos(QStringLiteral("16") + ddmmyy(DataInicial.date()) + ddmmyy(DataFinal.date()) + u'|', Linhas);
}

void TVUVuECFQuattro::LeituraEmBlocos(const QString& Comando, QStringList& Linhas)
{
    Linhas.clear();
    const bool reTentar = ReTentar;
    const int inicio = TempoInicioMsg;
    struct Volta {
        TVUVuECFQuattro& d;
        bool r;
        int i;
        ~Volta()
        {
            d.ReTentar = r;
            d.TempoInicioMsg = i;
        }
    } volta{*this, reTentar, inicio};
    ReTentar = false;
    TempoInicioMsg = 10;
    QString texto;
    try {
        texto = EnviaComandoComTimeOut(Comando, 10);
        while (!texto.contains(QLatin1String(".]}"))) {
            try {
                texto += EnviaComandoComTimeOut(QStringLiteral("++"), 10);
            } catch (const std::exception&) {
                EnviaComando(QStringLiteral("41"));
                break;
            }
        }
    } catch (...) {
        try {
            EnviaComando(QStringLiteral("41"));
        } catch (...) {
        }
        throw;
    }
    texto.remove(QLatin1String(".]}"));
    while (!texto.isEmpty()) {
        int fim = int(texto.indexOf(u'}'));
        if (fim < 0)
            fim = int(texto.size());
        const QString bloco = texto.left(fim);
        const int mais = int(bloco.indexOf(QLatin1String(".+")));
        Linhas << (mais >= 0 ? bloco.mid(mais + 6) : bloco);
        texto.remove(0, fim + 1);
    }
}

// ---- drawer, paper, clock, rounding -----------------------------------------------------------------------------

void TVUVuECFQuattro::AbreGaveta() { EnviaComandoComTimeOut(QStringLiteral("21"), 7); }

void TVUVuECFQuattro::PulaLinhas(int NumLinhas)
{
    const int n = NumLinhas == 0 ? LinhasEntreCupons : NumLinhas;
    EnviaComando(QStringLiteral("089") + QString::number(std::clamp(n, 0, 9)));
}

void TVUVuECFQuattro::MudaHorarioVerao() { MudaHorarioVeraoPara(!GetHorarioVerao()); }

void TVUVuECFQuattro::MudaHorarioVeraoPara(bool EHorarioVerao)
{
    EnviaComandoComTimeOut(QStringLiteral("36") + (EHorarioVerao ? u'S' : u'N'), 3);
}

void TVUVuECFQuattro::MudaArredondamento(bool Arredondar)
{
    EnviaComandoComTimeOut(QStringLiteral("5701") + (Arredondar ? u'S' : u'N'), 3);
    CacheArredonda = u' ';
}

// ---- cheques ----------------------------------------------------------------------------------------------------

void TVUVuECFQuattro::CarregaFormatosCheque()
{
    FormatosCheque.clear();
    QFile f(AcharArquivoSemCaixa(PastaPrograma(), QStringLiteral("Formato_cheque.txt")));
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray& l : f.readAll().split('\n')) {
            const QString linha = QString::fromLatin1(l).remove(u'\r');
            if (!linha.trimmed().isEmpty())
                FormatosCheque << linha;
        }
        return;
    }
    for (const char* l : kFormatosCheque)
        FormatosCheque << QString::fromLatin1(l);
}

QString TVUVuECFQuattro::LayoutCheque(const QString& Banco)
{
    const QString banco = Banco.trimmed().rightJustified(3, u'0');
    for (const QString& l : FormatosCheque)
        if (l.left(3) == banco) {
            QString digitos;
            for (QChar c : l.mid(3))
                if (c.isDigit())
                    digitos += c;
            return digitos;
        }
    return {};
}

void TVUVuECFQuattro::ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido,
                                    const QString& Cidade, const QDateTime& Data, const QString& Observacao)
{
    if (FormatosCheque.isEmpty())
        CarregaFormatosCheque();
    EnviaComando(QStringLiteral("5901") + Favorecido.left(65));
    EnviaComando(QStringLiteral("5902") + Cidade.left(30));
    EnviaComando(QStringLiteral("5903") + Data.toString(QStringLiteral("ddMMyy")));
    EnviaComando(QStringLiteral("5904") + centavos(Valor, 12));
    EnviaComando(QStringLiteral("5905") + Observacao.mid(0, 60));
    EnviaComando(QStringLiteral("5906") + Observacao.mid(60, 60));
    EnviaComando(QStringLiteral("5907Real"));
    EnviaComando(QStringLiteral("5908Reais"));
    bool ok = false;
    int n = Banco.trimmed().toInt(&ok);
    if (!ok)
        n = 1;
    const QString banco = num(n, 3);
    imprimindo(QStringLiteral("5909") + banco + u'S' + LayoutCheque(banco), 30);
}

void TVUVuECFQuattro::CancelaImpressaoCheque()
{
    throw EVUVuECFErro(QStringLiteral("Impressora ") + ModeloStr + QStringLiteral(" não possui comando para ")
                       + QStringLiteral("cancelar a impressão de cheques. \r\nPor favor desligue e ligue a impressora "
                                        "ou insira um documento."));
}

// ---- tables -----------------------------------------------------------------------------------------------------

void TVUVuECFQuattro::CarregaAliquotas()
{
    const QString texto = pos(parteDaTabela(QStringLiteral("293")), 49, 64) + pos(parteDaTabela(QStringLiteral("294")), 8, 112)
                          + pos(parteDaTabela(QStringLiteral("295")), 8, 64);
    TVUVuECFClass::CarregaAliquotas();
    for (int i = 0; i < 15; ++i) {
        const QString e = texto.mid(16 * i, 16);
        bool ok = false;
        const int n = e.mid(1, 2).toInt(&ok);
        if (!ok || n <= 0 || (car(e, 1) != u'T' && car(e, 1) != u'S'))
            continue;
        auto* a = new TVUVuECFAliquota;
        a->Indice = e.left(3);
        a->Aliquota = valor(pos(e, 9, 4));
        if (car(e, 1) == u'S')
            a->SetTipo(u'S');
        ListaAliquotas()->Add(a);
    }
}

void TVUVuECFQuattro::LerTotaisAliquota()
{
    if (!ListaAliquotas() || ListaAliquotas()->Count() == 0)
        RecarregarTabela(TTabelaECF::Aliquotas);
    QString texto;
    const std::pair<const char*, int> partes[] = {{"272", 95}, {"273", 8}, {"274", 8}, {"275", 8}};
    for (const auto& [reg, de] : partes) {
        const QString r = EnviaComando(QLatin1String(reg));
        if (r.startsWith(QLatin1String(".+C")))
            texto += de == 95 ? pos(r, 95, 15) : pos(r, 8, 115);
    }
    int i = 0;
    for (auto* a : *ListaAliquotas())
        a->Total = valor(pos(texto.mid(15 * i++, 15), 4, 12));
}

void TVUVuECFQuattro::ProgramaAliquota(double Aliquota, QChar Tipo, const QString& Posicao)
{
    RecarregarTabela(TTabelaECF::Aliquotas);
    bool ok = false;
    int n = Posicao.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > 15) {
        n = 1;
        while (n <= 16 && (AchaICMSIndice(QStringLiteral("T") + num(n, 2)) || AchaICMSIndice(QStringLiteral("S") + num(n, 2))))
            ++n;
        if (n > 15)
            throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novas Aliquotas"));
    }
    const QChar tipo = Tipo.toUpper() == u'S' ? u'S' : u'T';
    EnviaComando(QStringLiteral("33") + tipo + num(n, 2) + num(escala(Aliquota), 4));
    auto* a = new TVUVuECFAliquota;
    a->Indice = tipo + num(n, 2);
    a->Aliquota = Aliquota;
    a->SetTipo(tipo);
    ListaAliquotas()->Add(a);
}

TVUVuECFAliquota* TVUVuECFQuattro::AchaICMSAliquotaPorTexto(QString& AliquotaICMS)
{
    QString t = AliquotaICMS;
    if (QStringLiteral("TT,SS").contains(t.left(2)) && t.size() >= 2)
        t = t.mid(1, 5);
    const QChar c = t.isEmpty() ? QChar() : t[0].toUpper();
    if (c == u'F' || c == u'I' || c == u'N') {
        AliquotaICMS = QString(c) + QStringLiteral("  ");
        return nullptr;
    }
    if (c == u'S')
        t = QStringLiteral("TS") + t.mid(1, 2).rightJustified(2, u'0');
    else if (c == u'T')
        t = QStringLiteral("TT") + t.mid(1, 2).rightJustified(2, u'0');
    AliquotaICMS = t;
    return TVUVuECFClass::AchaICMSAliquotaPorTexto(AliquotaICMS);
}

void TVUVuECFQuattro::CarregaFormasPagamento()
{
    const QString texto = pos(parteDaTabela(QStringLiteral("295")), 72, 45) + pos(parteDaTabela(QStringLiteral("296")), 8, 105);
    TVUVuECFClass::CarregaFormasPagamento();
    for (int i = 0; i < 10; ++i) {
        QString d = texto.mid(15 * i, 15);
        while (d.endsWith(u' '))
            d.chop(1);
        if (d.isEmpty())
            continue;
        auto* f = new TVUVuECFFormaPagamento;
        f->Indice = num(i + 1, 2);
        f->Descricao = d;
        f->PermiteVinculado = d.startsWith(u'$');
        ListaFormasPagamento()->Add(f);
    }
}

void TVUVuECFQuattro::LerTotaisFormaPagamento()
{
    if (!ListaFormasPagamento() || ListaFormasPagamento()->Count() == 0)
        RecarregarTabela(TTabelaECF::FormasPagamento);
    QString texto;
    const QString r275 = EnviaComando(QStringLiteral("275"));
    if (r275.startsWith(QLatin1String(".+C")))
        texto += pos(r275, 8, 119);
    const QString r276 = EnviaComando(QStringLiteral("276"));
    if (r276.startsWith(QLatin1String(".+C")))
        texto += pos(r276, 8, 48);
    int p = 0;
    for (auto* f : *ListaFormasPagamento())
        f->Total = valor(pos(texto.mid(16 * p++, 16), 5, 12));
}

void TVUVuECFQuattro::ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString&)
{
    Descricao = preenche((PermiteVinculado ? QStringLiteral("$") : QString()) + Descricao, 15);
    EnviaComando(QStringLiteral("37") + Descricao);
    // The printer numbers the forms by their place in its table: the loaded list learns the new one's index
    // from the printer itself.
    RecarregarTabela(TTabelaECF::FormasPagamento);
}

void TVUVuECFQuattro::CarregaComprovantesNaoFiscais()
{
    QString texto;
    const std::pair<const char*, int> partes[] = {{"297", 120}, {"298", 120}, {"299", 60}};
    for (const auto& [reg, n] : partes) {
        const QString r = EnviaComando(QLatin1String(reg));
        if (!r.startsWith(QLatin1String(".+T")))
            return;
        texto += pos(r, 8, n);
    }
    TVUVuECFClass::CarregaComprovantesNaoFiscais();
    for (int i = 0; i < 20; ++i) {
        const QString d = texto.mid(15 * i, 15).trimmed();
        if (d.isEmpty() || d == QString(15, u'-'))
            continue;
        auto* c = new TVUVuECFComprovanteNaoFiscal;
        c->Indice = num(i + 11, 2);
        c->Descricao = d;
        ListaComprovantesNaoFiscais()->Add(c);
    }
}

void TVUVuECFQuattro::LerTotaisComprovanteNaoFiscal()
{
    if (!ListaComprovantesNaoFiscais() || ListaComprovantesNaoFiscais()->Count() == 0)
        RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
    QString texto;
    const std::tuple<const char*, int, int> partes[] = {{"276", 56, 64}, {"277", 8, 112}, {"278", 8, 112}, {"279", 8, 60}};
    for (const auto& [reg, de, n] : partes) {
        const QString r = EnviaComando(QLatin1String(reg));
        if (r.startsWith(QLatin1String(".+C")))
            texto += pos(r, de, n);
    }
    int p = 0;
    for (auto* c : *ComprovantesNaoFiscais()) {
        const QString e = texto.mid(16 * p++, 16);
        c->Contador = int(inteiro(pos(e, 1, 4)));
        c->Total = valor(pos(e, 5, 12));
    }
}

void TVUVuECFQuattro::ProgramaComprovanteNaoFiscal(QString& Descricao, const QString& Tipo, const QString&)
{
    const QString tipo = Tipo.trimmed().isEmpty() ? QStringLiteral("+") : Tipo.trimmed();
    if (tipo != u"&" && tipo != u"+" && tipo != u"-")
        throw EVUVuECFErro(QStringLiteral("Os Tipos válidos para Quattro são:\r\n&  Criaçao de um novo Grupo (Titulo)"
                                          "\r\n+  Entrada de Recursos\r\n-  Saida de Recursos"));
    EnviaComando(QStringLiteral("38N") + preenche(tipo + Descricao, 15));
    // As with the payment forms, the index is the printer's.
    RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
}

} // namespace tavoren
