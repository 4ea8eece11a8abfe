// The NCR driver's documents and tables: the coupon, the non-fiscal receipt, reports and linked receipts, cheque
// and CMC7, the readings, and the tables of rates, payment forms and non-fiscal receipts.

#include "VUVuECFNCR.h"

#include "devices/VUVuECF.h"
#include "devices/VUVuECFCampos.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "devices/devicelayer/VUVuUtil.h"

#include <cmath>

namespace tavoren {

using namespace campos;

namespace {

// The rate as the printer takes it: "###,##0.00".
QString taxa(double Aliquota) { return QString::number(Aliquota, 'f', 2).replace(u'.', u','); }

QStringList linhas(const QString& Texto, int Colunas)
{
    QStringList l = AjustaLinhas(Texto, Colunas).split(u'\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// The loaders keep the printer's two-digit indices ("02"): a position is taken whatever its zeros.
template <typename Lista>
bool indiceEmUso(const Lista& l, int Posicao)
{
    for (auto* x : l)
        if (inteiro(x->Indice) == Posicao)
            return true;
    return false;
}

} // namespace

double TVUVuECFNCR::TotalItem(double Qtd, double ValorUnitario)
{
    const double centavosItem = std::trunc(std::round(Qtd * ValorUnitario * 100 * 1e9) / 1e9);
    return ArredondaABNT(centavosItem / 100.0, 2);
}

// ---- commands that change the memory --------------------------------------------------------------------------

void TVUVuECFNCR::enviarMemoria(const QString& Nome, int Numero, const QStringList& Params,
                                const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar,
                                int TimeOut)
{
    ExecutarComandoMemoria(
        Nome,
        [&] {
            Enviar(Numero, Params, TimeOut);
            return QString();
        },
        Conferir, Verificar);
}

TVUVuECFNCR::TSituacao TVUVuECFNCR::situacao()
{
    Enviar(64);
    return {Resposta().Campo(1), Resposta().Campo(2)};
}

// A value the printer moved by `Passo` (done) or kept (not done); anything else, or a step below the cent (which the
// printer may keep at 0,00), is not known.
TVUVuECFConferencia TVUVuECFNCR::conferirValor(double Antes, double Agora, double Passo)
{
    if (AbaixoDoCentavo(std::abs(Passo)))
        return TVUVuECFConferencia::Desconhecido;
    if (std::abs(Agora - (Antes + Passo)) < 0.005)
        return TVUVuECFConferencia::Feito;
    return std::abs(Agora - Antes) < 0.005 ? TVUVuECFConferencia::NaoFeito : TVUVuECFConferencia::Desconhecido;
}

// The opening of a coupon (kind "4") or a non-fiscal receipt ("07"): a document open in the printer and the COO moved
// by one; free with the COO as it was, not done.
void TVUVuECFNCR::abrirDocumento(const QString& Tipo, const QString& Nome)
{
    const int coo = ExecutarLeitura([this] { return GetNumCupom().toInt(); });
    const QString aberto = Tipo == u"4" ? QStringLiteral("04") : QStringLiteral("07");
    enviarMemoria(Nome, 21, {Tipo},
                  [this, coo, aberto] {
                      const TSituacao s = situacao();
                      const int agora = GetNumCupom().toInt();
                      if (s.documento == aberto && s.pagamento < u"04" && agora == coo + 1)
                          return TVUVuECFConferencia::Feito;
                      return s.documento == u"15" && agora == coo ? TVUVuECFConferencia::NaoFeito
                                                                  : TVUVuECFConferencia::Desconhecido;
                  },
                  QStringLiteral("se há um documento aberto na impressora"));
    m_observacaoEnviada = false;
}

// ---- coupon -----------------------------------------------------------------------------------------------------

void TVUVuECFNCR::AbreCupom() { abrirDocumento(QStringLiteral("4"), QStringLiteral("abertura do cupom")); }

void TVUVuECFNCR::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                            double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                            const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int)
{
    const double total = TotalItem(Qtd, ValorUnitario);
    QStringList p = {Codigo.left(14), Descricao.left(233), numero(Qtd), Unidade.left(3), numero(ValorUnitario),
                     numero(total)};
    bool ehNumero = false;
    const int k = AliquotaECF.trimmed().toInt(&ehNumero);
    if (ehNumero) {
        TVUVuECFAliquotas* lista = Aliquotas();
        if (k < 1 || k > lista->Count())
            throw EVUVuECFCMDInvalido(QStringLiteral("Alíquota inválida: ") + AliquotaECF);
        p << QStringLiteral("1") << taxa((*lista)[k - 1]->Aliquota);
    } else {
        // "F" or "N" as given, or as the component's lookup wrote them ("F1", "N1").
        const QString a = AliquotaECF.trimmed().toUpper().left(1);
        p << (a == u"F" ? QStringLiteral("3") : a == u"N" ? QStringLiteral("4") : QStringLiteral("2"))
          << QStringLiteral("0,00");
    }
    // The printer keeps no item counter: the coupon's subtotal, read before, moved by the item's total tells.
    const double antes = ExecutarLeitura([this] { return GetSubTotal(); });
    const auto naVenda = [this] {
        const TSituacao s = situacao();
        return s.documento == u"04" && s.pagamento < u"04";
    };
    enviarMemoria(QStringLiteral("venda do item"), 30, p,
                  [=, this] {
                      return naVenda() ? conferirValor(antes, GetSubTotal(), total) : TVUVuECFConferencia::Desconhecido;
                  },
                  QStringLiteral("se o item \"") + Descricao.trimmed().left(29)
                      + QStringLiteral("\" foi registrado no cupom (o último item impresso)"));
    if (ValorDescontoAcrescimo > 0) {
        const double valor = TipoDescontoAcrescimo == u"%"
                                 ? std::round(ValorDescontoAcrescimo / 100.0 * total * 100) / 100.0
                                 : ValorDescontoAcrescimo;
        const bool desconto = DescontoAcrescimo == u"D";
        const double depois = antes + total;
        enviarMemoria(desconto ? QStringLiteral("desconto no item") : QStringLiteral("acréscimo no item"),
                      desconto ? 31 : 33, {QStringLiteral("0"), numero(valor)},
                      [=, this] {
                          return naVenda() ? conferirValor(depois, GetSubTotal(), desconto ? -valor : valor)
                                           : TVUVuECFConferencia::Desconhecido;
                      },
                      QStringLiteral("se o desconto ou acréscimo foi lançado no último item"));
    }
}

void TVUVuECFNCR::SubtotalizaCupom(double DescontoAcrescimo, const QString&)
{
    if (DescontoAcrescimo != 0) {
        const double antes = ExecutarLeitura([this] { return GetSubTotal(); });
        enviarMemoria(QStringLiteral("desconto ou acréscimo no subtotal"), DescontoAcrescimo < 0 ? 38 : 40,
                      {numero(std::abs(DescontoAcrescimo))},
                      [=, this] { return conferirValor(antes, GetSubTotal(), DescontoAcrescimo); },
                      QStringLiteral("se o desconto ou acréscimo foi lançado no subtotal do cupom"));
    }
    enviarMemoria(QStringLiteral("totalização do cupom"), 36, {},
                  [this] {
                      const TSituacao s = situacao();
                      if (s.pagamento >= u"04")
                          return TVUVuECFConferencia::Feito;
                      return s.documento == u"04" || s.documento == u"07" ? TVUVuECFConferencia::NaoFeito
                                                                         : TVUVuECFConferencia::Desconhecido;
                  },
                  QStringLiteral("se o cupom foi totalizado"));
}

void TVUVuECFNCR::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao, bool, int)
{
    const double antes = ExecutarLeitura([this] { return GetTotalPago(); });
    enviarMemoria(QStringLiteral("pagamento"), 42, {CodFormaPagto, QStringLiteral("1"), numero(Valor), Observacao},
                  [=, this] { return conferirValor(antes, GetTotalPago(), Valor); },
                  QStringLiteral("se o pagamento de ") + numero(Valor) + QStringLiteral(" foi registrado no cupom"));
}

// "22" ends the document open, whichever: the printer free tells it done, a document still open (coupon,
// non-fiscal receipt, report) not done, anything else nothing.
void TVUVuECFNCR::fecharDocumento()
{
    enviarMemoria(QStringLiteral("fechamento do documento"), 22, {},
                  [this] {
                      const QString d = situacao().documento;
                      if (d == u"15")
                          return TVUVuECFConferencia::Feito;
                      return d == u"04" || d == u"07" || d == u"09" || d == u"14" ? TVUVuECFConferencia::NaoFeito
                                                                                  : TVUVuECFConferencia::Desconhecido;
                  },
                  QStringLiteral("se o documento foi fechado"));
}

void TVUVuECFNCR::FechaCupom(const QString& Observacao, int)
{
    // The consumer and the observation print in the coupon and show in no read: unknown after an unclear answer.
    // Each goes once per document (a refusal aside), so the closing asked again after the operator checked them
    // goes straight on.
    const auto umaVez = [this](bool& Enviado, const QString& Nome, int Numero, const QStringList& Params,
                               const QString& Verificar) {
        try {
            enviarMemoria(Nome, Numero, Params, LinhaNaoConferida, Verificar);
        } catch (const EVUVuECFEstadoIncerto&) {
            Enviado = true;
            throw;
        }
        Enviado = true;
    };
    TVUVuECFConsumidor& c = Consumidor();
    if (c.Atribuido() && !c.Enviado()) {
        bool enviado = false;
        try {
            umaVez(enviado, QStringLiteral("identificação do consumidor"), 207,
                   {c.Documento().left(20), c.Nome().left(30), c.Endereco().left(40), c.Endereco().mid(40, 39)},
                   QStringLiteral("se o consumidor foi impresso no cupom"));
        } catch (...) {
            c.SetEnviado(enviado);
            throw;
        }
        c.SetEnviado(true);
    }
    if (!Observacao.trimmed().isEmpty() && !m_observacaoEnviada) {
        const QStringList l = linhas(Observacao, 42).mid(0, 2);
        umaVez(m_observacaoEnviada, QStringLiteral("observação do cupom"), 233, l, VerificarLinha(l.join(u' ')));
    }
    fecharDocumento();
}

void TVUVuECFNCR::CancelaCupom(int)
{
    // A report or linked receipt printed after the last coupon is closed first, through its own conference: the
    // printer cancels nothing inside it. A closing left unknown stops here, so nothing is cancelled blind.
    if (ExecutarLeitura([this] { return situacao().documento; }) == u"14")
        fecharDocumento();
    const QString cancelavel = ExecutarLeitura([this] {
        Enviar(68);
        return Resposta().Campo(1);
    });
    if (cancelavel == u"0")
        throw EVUVuECFErro(QStringLiteral("Não existe documento para ser cancelado."));
    const QString seq = ExecutarLeitura([this] { return AchaSequenciaPagamento(); });
    if (!seq.isEmpty()) {
        // The printer, free before it, is in the reversal once it took it.
        enviarMemoria(QStringLiteral("comprovante do pagamento a estornar"), 211, {seq, QStringLiteral("1"), QStringLiteral("0")},
                      [this] {
                          const QString d = situacao().documento;
                          return d == u"14"   ? TVUVuECFConferencia::Feito
                                 : d == u"15" ? TVUVuECFConferencia::NaoFeito
                                              : TVUVuECFConferencia::Desconhecido;
                      },
                      QStringLiteral("se o comprovante do pagamento foi aberto"));
        fecharDocumento();
    }
    // Cancelled, the printer has no document left to cancel ("68" 0); one still to cancel (1) was not; anything else
    // tells nothing.
    enviarMemoria(QStringLiteral("cancelamento do cupom"), 37, {},
                  [this] {
                      Enviar(68);
                      const QString c = Resposta().Campo(1);
                      return c == u"0"   ? TVUVuECFConferencia::Feito
                             : c == u"1" ? TVUVuECFConferencia::NaoFeito
                                         : TVUVuECFConferencia::Desconhecido;
                  },
                  QStringLiteral("se o cupom foi cancelado (o último documento impresso)"));
}

void TVUVuECFNCR::CancelaItemVendido(int NumItem)
{
    // The item's total leaves the subtotal; a printer refuses an item cancelled twice.
    const double antes = ExecutarLeitura([this] { return GetSubTotal(); });
    enviarMemoria(QStringLiteral("cancelamento do item"), 35, {QString::number(NumItem)},
                  [=, this] {
                      const double agora = GetSubTotal();
                      if (agora < antes - 0.005)
                          return TVUVuECFConferencia::Feito;
                      return std::abs(agora - antes) < 0.005 ? TVUVuECFConferencia::NaoFeito
                                                             : TVUVuECFConferencia::Desconhecido;
                  },
                  QStringLiteral("se o item %1 foi cancelado no cupom").arg(NumItem));
}

QString TVUVuECFNCR::AchaSequenciaPagamento(const QString& Forma)
{
    Enviar(224);
    const int n = int(inteiro(Resposta().Campo(Forma.isEmpty() ? 1 : 3)));
    for (int i = 1; i <= n; ++i) {
        Enviar(225, {QString::number(i)});
        if (Forma.isEmpty() ? Resposta().Campo(3) == u"2" : Resposta().Campo(4) == Forma)
            return Resposta().Campo(1);
    }
    return {};
}

// ---- non-fiscal receipt -----------------------------------------------------------------------------------------

void TVUVuECFNCR::AbreNaoFiscal(const QString& CPF_CNPJ, const QString&, const QString&)
{
    if (!CPF_CNPJ.trimmed().isEmpty())
        Consumidor().AtribuiConsumidor(CPF_CNPJ, {}, {});
    abrirDocumento(QStringLiteral("07"), QStringLiteral("abertura do comprovante não fiscal"));
}

void TVUVuECFNCR::RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString&)
{
    const double antes = ExecutarLeitura([this] { return GetSubTotal(); });
    enviarMemoria(QStringLiteral("item não fiscal"), 201, {CodCNF, QString(), numero(Valor)},
                  [=, this] { return conferirValor(antes, GetSubTotal(), Valor); },
                  QStringLiteral("se o item foi registrado no comprovante"));
}

void TVUVuECFNCR::SubtotalizaNaoFiscal(double DescontoAcrescimo, const QString& MensagemRodape)
{
    SubtotalizaCupom(DescontoAcrescimo, MensagemRodape);
}

void TVUVuECFNCR::EfetuaPagamentoNaoFiscal(const QString& CodFormaPagto, double Valor, const QString& Observacao,
                                           bool ImprimeVinculado)
{
    EfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado);
}

void TVUVuECFNCR::FechaNaoFiscal(const QString& Observacao, int) { FechaCupom(Observacao, 0); }
void TVUVuECFNCR::CancelaNaoFiscal() { CancelaCupom(); }

void TVUVuECFNCR::AbreGaveta() { Enviar(206); }
void TVUVuECFNCR::MudaHorarioVerao() { MudaHorarioVeraoPara(!GetHorarioVerao()); }
void TVUVuECFNCR::MudaHorarioVeraoPara(bool EHorarioVerao)
{
    Enviar(11, {EHorarioVerao ? QStringLiteral("1") : QStringLiteral("0")});
}

void TVUVuECFNCR::CorrigeEstadoErro(bool ReducaoZ)
{
    // The printer still not free after the base's correction is reset; a state that does not read, or a reset
    // that fails, reaches the caller - nothing is sent on a state not read.
    TVUVuECFClass::CorrigeEstadoErro(ReducaoZ);
    if (GetEstado() != estLivre) {
        Enviar(20);
        RelogioDispositivo().Pausar(500);
    }
}

// ---- reports, linked receipts, cheque ---------------------------------------------------------------------------

// A report or a linked receipt opened: the printer in a report ("14"); still free ("15"), not done.
void TVUVuECFNCR::abrirRelatorio(const QString& Nome, int Numero, const QStringList& Params)
{
    enviarMemoria(Nome, Numero, Params,
                  [this] {
                      const QString d = situacao().documento;
                      return d == u"14" ? TVUVuECFConferencia::Feito
                             : d == u"15" ? TVUVuECFConferencia::NaoFeito
                                          : TVUVuECFConferencia::Desconhecido;
                  },
                  QStringLiteral("se o relatório foi aberto"));
}

void TVUVuECFNCR::AbreRelatorioGerencial(int)
{
    abrirRelatorio(QStringLiteral("abertura do relatório gerencial"), 28, {QStringLiteral("1")});
}

void TVUVuECFNCR::linhasTexto(const QString& Texto)
{
    for (const QString& l : linhas(Texto, Colunas))
        enviarMemoria(QStringLiteral("linha do relatório"), 204, {l}, LinhaNaoConferida, VerificarLinha(l));
}

void TVUVuECFNCR::LinhaRelatorioGerencial(const QString& Linha, int) { linhasTexto(Linha); }

void TVUVuECFNCR::AbreCupomVinculado(const QString&, const QString& CodFormaPagto, const QString&, double)
{
    const QString seq = AchaSequenciaPagamento(CodFormaPagto);
    if (seq.isEmpty())
        throw EVUVuECFErro(QStringLiteral("Não registrado nenhum pagamento para comprovante vinculado."));
    abrirRelatorio(QStringLiteral("abertura do cupom vinculado"), 210, {seq, QStringLiteral("1"), QStringLiteral("0")});
}

void TVUVuECFNCR::LinhaCupomVinculado(const QString& Linha) { linhasTexto(Linha); }

void TVUVuECFNCR::FechaRelatorio()
{
    try {
        FechaCupom();
    } catch (const EVUVuECFErro& e) {
        if (!e.Mensagem().contains(QLatin1String("012/015")))
            throw;
    }
}

void TVUVuECFNCR::PulaLinhas(int NumLinhas)
{
    Enviar(205, {QString::number(NumLinhas == 0 ? LinhasEntreCupons : NumLinhas)});
}

void TVUVuECFNCR::ImprimeCheque(const QString& Banco, double Valor, const QString& Favorecido, const QString& Cidade,
                                const QDateTime& Data, const QString& Observacao)
{
    // Without the printer's cheque station nothing would print: tell the caller instead of reporting success.
    if (!SuportaCheque) {
        TVUVuECFClass::ImprimeCheque(Banco, Valor, Favorecido, Cidade, Data, Observacao);
        return;
    }
    Enviar(232, {numero(Valor), Favorecido.left(40), Cidade.left(30), Observacao});
}

QString TVUVuECFNCR::LeituraCMC7()
{
    if (!SuportaCMC7)
        return {};
    Enviar(216, {QStringLiteral("0"), QString()});
    // The answer to "216" has no field widths: its whole data is the CMC7 line.
    const QString r = Resposta().Resposta;
    const int tamanho = r.size() > 4 ? (r[3].unicode() & 0xFF) + 256 * (r[4].unicode() & 0xFF) : 0;
    return r.mid(5, tamanho);
}

// ---- readings ---------------------------------------------------------------------------------------------------

void TVUVuECFNCR::LeituraX()
{
    // Told by the COO, which the reading moves by one.
    const int coo = ExecutarLeitura([this] { return GetNumCupom().toInt(); });
    enviarMemoria(QStringLiteral("leitura X"), Estado == estRequerX ? 18 : 19, {},
                  [=, this] { return conferirValor(coo, GetNumCupom().toInt(), 1); },
                  QStringLiteral("se a leitura X foi impressa"), TempoInicioMsg + 2);
}

void TVUVuECFNCR::ReducaoZ(const QDateTime&)
{
    // Told by the closings counter.
    const int crz = ExecutarLeitura([this] { return GetNumCRZ().toInt(); });
    enviarMemoria(QStringLiteral("redução Z"), 17, {QStringLiteral("0"), QStringLiteral("0")},
                  [=, this] { return conferirValor(crz, GetNumCRZ().toInt(), 1); },
                  QStringLiteral("se a redução Z foi impressa"), TempoInicioMsg + 2);
}

// The printed reading is a document of its own: told by the COO it takes.
void TVUVuECFNCR::leituraMemoriaFiscal(int Numero, const QStringList& Params)
{
    const int coo = ExecutarLeitura([this] { return GetNumCupom().toInt(); });
    enviarMemoria(QStringLiteral("leitura da memória fiscal"), Numero, Params,
                  [=, this] { return conferirValor(coo, GetNumCupom().toInt(), 1); },
                  QStringLiteral("se a leitura da memória fiscal foi impressa"), TempoInicioMsg + 2);
}

void TVUVuECFNCR::LeituraMemoriaFiscalPorData(const QDateTime& DataInicial, const QDateTime& DataFinal,
                                              bool Simplificada)
{
    leituraMemoriaFiscal(Simplificada ? 23 : 25, {ddmmyy(DataInicial.date()), ddmmyy(DataFinal.date())});
}

void TVUVuECFNCR::LeituraMemoriaFiscalPorReducao(int ReducaoInicial, int ReducaoFinal, bool Simplificada)
{
    leituraMemoriaFiscal(Simplificada ? 24 : 26, {QString::number(ReducaoInicial), QString::number(ReducaoFinal)});
}

// ---- tables -----------------------------------------------------------------------------------------------------

void TVUVuECFNCR::CarregaAliquotas()
{
    TVUVuECFClass::CarregaAliquotas();
    try {
        Enviar(160, {QStringLiteral("1")});
        const int n = int(inteiro(Resposta().Campo(1)));
        for (int i = 1; i <= n; ++i) {
            const QString indice = num(i, 2);
            Enviar(161, {QStringLiteral("1"), indice});
            const double taxaAliquota = std::round(double(inteiro(Resposta().Campo(1)))) / 100.0;
            Enviar(72, {QStringLiteral("1"), numero(taxaAliquota)});
            auto* a = new TVUVuECFAliquota;
            a->Indice = indice;
            a->SetTipo(u'T');
            a->Aliquota = taxaAliquota;
            a->Total = Resposta().Campo(2).trimmed().toDouble();
            ListaAliquotas()->Add(a);
        }
    } catch (...) {
        ListaAliquotas().reset();
        throw;
    }
}

void TVUVuECFNCR::LerTotaisAliquota() { RecarregarTabela(TTabelaECF::Aliquotas); }

void TVUVuECFNCR::ProgramaAliquota(double Aliquota, QChar Tipo, const QString&)
{
    Enviar(100, {Tipo.toUpper() == u'T' ? QStringLiteral("1") : QStringLiteral("0"), numero(Aliquota)});
    RecarregarTabela(TTabelaECF::Aliquotas);
}

void TVUVuECFNCR::CarregaFormasPagamento()
{
    TVUVuECFClass::CarregaFormasPagamento();
    try {
        Enviar(167);
        const int n = int(inteiro(Resposta().Campo(1)));
        Enviar(168);
        for (int i = 0; i < n; ++i) {
            Enviar(169);
            const QString indice = Resposta().Campo(1);
            Enviar(166, {indice});
            auto* f = new TVUVuECFFormaPagamento;
            f->Indice = indice;
            f->Descricao = Resposta().Campo(2);
            f->PermiteVinculado = Resposta().Campo(1) == u"1";
            ListaFormasPagamento()->Add(f);
        }
    } catch (...) {
        ListaFormasPagamento().reset();
        throw;
    }
}

void TVUVuECFNCR::LerTotaisFormaPagamento()
{
    for (auto* f : *FormasPagamento()) {
        Enviar(74, {f->Indice});
        f->Total = quantia(1);
    }
}

void TVUVuECFNCR::ProgramaFormaPagamento(QString& Descricao, bool PermiteVinculado, const QString& Posicao)
{
    int n = int(inteiro(Posicao));
    if (n < 1 || n > 20) {
        n = 0;
        for (int i = 2; i <= 20 && n == 0; ++i)
            if (!indiceEmUso(*FormasPagamento(), i))
                n = i;
        if (n == 0)
            throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novas Formas de Pagamento"));
    }
    Enviar(109, {QString::number(n), PermiteVinculado ? QStringLiteral("1") : QStringLiteral("0"), Descricao.left(15)});
    if (ListaFormasPagamento()) {
        auto* f = new TVUVuECFFormaPagamento;
        f->Indice = QString::number(n);
        f->Descricao = Descricao;
        f->PermiteVinculado = PermiteVinculado;
        ListaFormasPagamento()->Add(f);
    }
}

void TVUVuECFNCR::CarregaComprovantesNaoFiscais()
{
    TVUVuECFClass::CarregaComprovantesNaoFiscais();
    try {
        Enviar(163);
        const int n = int(inteiro(Resposta().Campo(1)));
        Enviar(164);
        for (int i = 0; i < n; ++i) {
            Enviar(165);
            const QString indice = Resposta().Campo(1);
            Enviar(162, {indice});
            auto* c = new TVUVuECFComprovanteNaoFiscal;
            c->Indice = indice;
            c->Descricao = Resposta().Campo(1);
            ListaComprovantesNaoFiscais()->Add(c);
        }
    } catch (...) {
        ListaComprovantesNaoFiscais().reset();
        throw;
    }
}

void TVUVuECFNCR::LerTotaisComprovanteNaoFiscal()
{
    for (auto* c : *ComprovantesNaoFiscais()) {
        Enviar(76, {c->Indice});
        c->Contador = int(inteiro(Resposta().Campo(1)));
        c->Total = quantia(2);
    }
}

void TVUVuECFNCR::ProgramaComprovanteNaoFiscal(QString& Descricao, const QString&, const QString&)
{
    int n = 0;
    for (int i = 1; i <= 20 && n == 0; ++i)
        if (!indiceEmUso(*ComprovantesNaoFiscais(), i))
            n = i;
    if (n == 0)
        throw EVUVuECFErro(QStringLiteral("Não há espaço para programar novos Comprovantes Não Fiscais"));
    Enviar(104, {QString::number(n), Descricao});
    RecarregarTabela(TTabelaECF::ComprovantesNaoFiscais);
}

} // namespace tavoren
