/*
 * Drives a simulated fiscal printer from the component's side, turning each operation into a short
 * text command whose outcome can be checked. A sale or other printing operation logs itself in
 * Chamadas and goes through Memoria, which gives ExecutarComandoMemoria the command, a way to
 * confirm it and the text of what to verify. EnviaComando_ECF frames a command, reads the answer
 * and judges it, more strictly while ComandoMemoria is set. VerificaFimLeitura decides from the
 * bytes so far whether an answer is complete. The model has to be registered before the table can
 * build the driver, and Ativar proves the link by reading the version.
 */
#include "DriverECFTeste.h"

#include "framework/data/DataSet.h"

#include <QStringList>

#include <functional>

namespace tavoren::test {

namespace {
const QChar STX(2), ETX(3), NAK(21);
QString numero(double v) { return QString::number(v, 'f', 3); }
} // namespace

void RegistrarDriverECFTeste()
{
    // The static local runs its initialiser on the first call only, so repeated calls do not add
    // the model a second time.
    static const bool registrado = [] {
        RegistrarModeloECF(ecfTeste, [](TVUVuECF* o) { return std::make_unique<TVUVuECFTeste>(o); });
        return true;
    }();
    (void)registrado;
}

std::unique_ptr<TDataSet> DocumentoPagamentoCupom(const QString& descricao, const QString& tipoDocumento)
{
    auto d = std::make_unique<TDataSet>(std::vector<TFieldDef>{TFieldDef(QStringLiteral("tcdes")).DataType(TFieldType::ftString),
                                                             TFieldDef(QStringLiteral("tctdoc")).DataType(TFieldType::ftString)});
    d->Open();
    d->Append();
    (*d)[u"tcdes"].SetAsString(descricao);
    (*d)[u"tctdoc"].SetAsString(tipoDocumento);
    // The row is posted here, so the caller gets an open data set with the row already in it and
    // owns it through the unique_ptr.
    d->Post();
    return d;
}

TVUVuECFTeste::TVUVuECFTeste(TVUVuECF* Owner) : TVUVuECFClass(Owner)
{
    ModeloStr = QStringLiteral("Simulada");
    PrefixoArquivoCAT52 = QStringLiteral("SM");
    PaginaDeCodigo = 850;
    Colunas = 48;
}

// The base activation alone does not prove that a printer answers, so the version is read as well.
// An empty version counts as failure, just like an exception from the read.
void TVUVuECFTeste::Ativar()
{
    TVUVuECFClass::Ativar();
    try {
        if (GetNumVersao().isEmpty())
            throw EVUVuECFNaoInicializado(QStringLiteral("Erro inicializando a impressora ") + ModeloStr);
    } catch (...) {
        // Whatever failed, the driver is deactivated before the exception goes on, so a caller
        // that catches it does not find a half-started driver.
        Desativar();
        throw;
    }
}

// Sends one framed command and returns the data between STX and ETX. A refusal, an error answer or
// a failed read comes out as an exception. RespostaIncerta tells the caller whether the printer
// may have acted all the same.
QString TVUVuECFTeste::EnviaComando_ECF(const QString& cmd)
{
    const QString quadro = STX + cmd + ETX;
    // Kept before transmission, so the frame is on record even when sending or reading fails.
    ComandoEnviado = quadro;
    // TransmitirComando does the work in the condition. The loop repeats the same frame until it
    // returns true, and an exception from it is the other way out.
    while (!TransmitirComando(quadro)) {
    }
    try {
        LerResposta();
    } catch (const EVUVuECFErro&) {
        // The command has already gone out. If it changes the printer's memory, a failed read
        // leaves its effect unknown; for a plain read nothing is in doubt, and the flag is
        // cleared.
        RespostaIncerta = ComandoMemoria;
        throw;
    }
    const QString r = RespostaComando;
    // Under a memory command or a guarded read an answer is believed only whole: a NAK alone, or STX, its data
    // and ETX with nothing around them.
    const auto incerta = [this] {
        // The exception has the same type as a plain refusal, so this flag is what tells the two
        // apart.
        RespostaIncerta = true;
        return EVUVuECFSemResposta(QStringLiteral("Resposta inválida da impressora ") + ModeloStr);
    };
    if (r.startsWith(NAK)) {
        // A clean NAK means the command was refused. With further bytes after it, or when
        // RecusaComRuido reports noise, the NAK may itself be damage to a good answer, so the
        // outcome is left uncertain.
        if (ComandoMemoria && (r.size() > 1 || RecusaComRuido(true)))
            throw incerta();
        throw EVUVuECFSemResposta(QStringLiteral("Impressora ") + ModeloStr + QStringLiteral(" não reconheceu o Comando"));
    }
    // The first STX and the last ETX are taken, so an ordinary read tolerates noise around the
    // frame: "x", STX, "123", ETX, "y" still yields "123".
    const int inicio = int(r.indexOf(STX)), fim = int(r.lastIndexOf(ETX));
    // The strict test also catches an empty answer, since inicio is then -1 and not 0. A second
    // STX or ETX could mean two answers run together, so it is not accepted either.
    if (ComandoMemoria && (inicio != 0 || fim != r.size() - 1 || r.count(STX) != 1 || r.count(ETX) != 1 || r.contains(NAK)))
        throw incerta();
    // Without a complete frame an ordinary read gets an empty string, not an exception. Callers
    // that need a value must check it, as estadoLido and valorLido do.
    const QString dados = inicio >= 0 && fim > inicio ? r.mid(inicio + 1, fim - inicio - 1) : QString();
    // A whole error frame is a definite answer, so RespostaIncerta is not raised here. The prefix
    // has five characters, hence mid(5).
    if (dados.startsWith(QLatin1String("ERRO:")))
        throw EVUVuECFSemResposta(QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr
                                  + QStringLiteral("\r\n\r\n") + dados.mid(5));
    return dados;
}

// Common path of the commands that change the printer. Conferir supplies the check of whether the
// command took effect, and Verificar completes the message with what has to be looked at on the
// paper.
QString TVUVuECFTeste::Memoria(const QString& Nome, const QString& Comando,
                               const std::function<TVUVuECFConferencia()>& Conferir, const QString& Verificar)
{
    return ExecutarComandoMemoria(Nome, [&] { return EnviaComando(Comando); }, Conferir, Verificar);
}

std::function<TVUVuECFConferencia()> TVUVuECFTeste::PeloCOO()
{
    return ConferirPeloContador([this] { return numeroLido(QStringLiteral("CO")); });
}

std::function<TVUVuECFConferencia()> TVUVuECFTeste::PeloEstado(const QString& Aberto)
{
    // Aberto is captured by value because the lambda is called after this method has returned.
    // With "VP" the document counts as open in V or P, and as closed in any other state.
    return ConferirPeloFechamento([this, Aberto] { return Aberto.contains(estadoLido()); });
}

QChar TVUVuECFTeste::estadoLido()
{
    // Exactly one character is accepted. An empty or longer answer throws, because a conference
    // must not take an unreadable state for a closed document.
    const QString e = EnviaComando(QStringLiteral("ES"));
    if (e.size() != 1)
        throw EVUVuECFSemResposta(QStringLiteral("Estado ilegível da impressora ") + ModeloStr);
    return e[0];
}

int TVUVuECFTeste::numeroLido(const QString& Comando)
{
    // The counter goes through valorLido, so leading zeros do no harm ("000123" gives 123) and
    // text that is no number throws.
    return qRound(valorLido(Comando));
}

double TVUVuECFTeste::valorLido(const QString& Comando)
{
    bool ok = false;
    const double v = EnviaComando(Comando).toDouble(&ok);
    // Throwing keeps a failed conversion apart from a real zero, which is a valid counter or
    // total.
    if (!ok)
        throw EVUVuECFSemResposta(QStringLiteral("Valor ilegível da impressora ") + ModeloStr);
    return v;
}

bool TVUVuECFTeste::VerificaFimLeitura(QString& Retorno, qint64&)
{
    // A leading NAK completes the answer by itself. Otherwise an ETX is looked for from the first
    // STX on, so a stray ETX ahead of the frame does not end the reading early.
    return Retorno.startsWith(NAK) || (Retorno.contains(STX) && Retorno.indexOf(ETX, Retorno.indexOf(STX)) > 0);
}

TVUVuECFEstado TVUVuECFTeste::GetEstado()
{
    // An inactive driver answers from here without sending anything.
    if (!Ativo())
        return Estado = estNaoInicializada;
    const QString e = EnviaComando(QStringLiteral("ES"));
    // Only the first letter counts. An empty answer is replaced by a space, which falls into the
    // default and gives estDesconhecido instead of an exception as in estadoLido.
    switch (e.isEmpty() ? u' ' : e[0].unicode()) {
    case u'L': Estado = estLivre; break;
    case u'V': Estado = estVenda; break;
    case u'P': Estado = estPagamento; break;
    case u'R': Estado = estRelatorio; break;
    case u'N': Estado = estNaoFiscal; break;
    case u'B': Estado = estBloqueada; break;
    case u'Z': Estado = estRequerZ; break;
    case u'X': Estado = estRequerX; break;
    default: Estado = estDesconhecido; break;
    }
    return Estado;
}

QString TVUVuECFTeste::GetNumCupom() { return EnviaComando(QStringLiteral("CO")); }
QString TVUVuECFTeste::GetNumSerie() { return EnviaComando(QStringLiteral("NS")); }
QString TVUVuECFTeste::GetNumVersao() { return EnviaComando(QStringLiteral("VE")); }
double TVUVuECFTeste::GetSubTotal() { return EnviaComando(QStringLiteral("ST")).toDouble(); }
double TVUVuECFTeste::GetTotalPago() { return EnviaComando(QStringLiteral("TP")).toDouble(); }
int TVUVuECFTeste::GetNumUltimoItem() { return EnviaComando(QStringLiteral("UI")).toInt(); }
QDateTime TVUVuECFTeste::GetDataMovimento()
{
    // The movement date has no time of its own, so midnight is used. Text that does not parse as
    // ddMMyyyy gives an invalid QDateTime.
    return QDateTime(QDate::fromString(EnviaComando(QStringLiteral("DM")), QStringLiteral("ddMMyyyy")), QTime(0, 0));
}
QString TVUVuECFTeste::GetNumCCF() { return EnviaComando(QStringLiteral("CF")); }
QString TVUVuECFTeste::GetNumCRZ() { return EnviaComando(QStringLiteral("CZ")); }
QString TVUVuECFTeste::GetNumCRO() { return EnviaComando(QStringLiteral("CR")); }
QString TVUVuECFTeste::GetCNPJ() { return EnviaComando(QStringLiteral("CJ")); }
QString TVUVuECFTeste::GetIE() { return EnviaComando(QStringLiteral("IE")); }
double TVUVuECFTeste::GetGrandeTotal() { return EnviaComando(QStringLiteral("GT")).toDouble(); }
double TVUVuECFTeste::GetVendaBruta() { return EnviaComando(QStringLiteral("VB")).toDouble(); }

void TVUVuECFTeste::CarregaAliquotas()
{
    TVUVuECFClass::CarregaAliquotas();
    const QString r = EnviaComando(QStringLiteral("AL"));
    // Entries are separated by ';' and carry two characters of index, one of type and then the
    // rate: "01T18.00" gives "01", 'T' and 18.0. Each entry must have at least three characters,
    // because a[2] is read directly.
    for (const QString& a : r.split(u';', Qt::SkipEmptyParts)) {
        auto* item = new TVUVuECFAliquota;
        item->Indice = a.left(2);
        item->SetTipo(a[2]);
        item->Aliquota = a.mid(3).toDouble();
        ListaAliquotas()->Add(item);
    }
}

void TVUVuECFTeste::CarregaFormasPagamento()
{
    TVUVuECFClass::CarregaFormasPagamento();
    // An entry is a two-character index followed by the description, so "01Dinheiro" gives "01"
    // and "Dinheiro". Empty entries are skipped.
    for (const QString& f : EnviaComando(QStringLiteral("FP")).split(u';', Qt::SkipEmptyParts)) {
        auto* item = new TVUVuECFFormaPagamento;
        item->Indice = f.left(2);
        item->Descricao = f.mid(2);
        ListaFormasPagamento()->Add(item);
    }
}

void TVUVuECFTeste::CarregaComprovantesNaoFiscais()
{
    TVUVuECFClass::CarregaComprovantesNaoFiscais();
    for (const QString& f : EnviaComando(QStringLiteral("CN")).split(u';', Qt::SkipEmptyParts)) {
        auto* item = new TVUVuECFComprovanteNaoFiscal;
        item->Indice = f.left(2);
        item->Descricao = f.mid(2);
        ListaComprovantesNaoFiscais()->Add(item);
    }
}

void TVUVuECFTeste::ProgramaFormaPagamento(QString& Descricao, bool, const QString&)
{
    Chamadas << QStringLiteral("ProgramaFormaPagamento ") + Descricao;
    EnviaComando(QStringLiteral("PF|") + Descricao);
    // The loaded list no longer matches the printer once a form has been added, so it is dropped
    // after the command succeeds. If the command throws, the list stays.
    ListaFormasPagamento().reset();
}

void TVUVuECFTeste::AbreCupom()
{
    // Logged before the command goes out, here and in the other operations, so Chamadas also shows
    // calls that failed.
    Chamadas << QStringLiteral("AbreCupom");
    TVUVuECFConsumidor& c = Consumidor();
    Memoria(QStringLiteral("abertura do cupom"), QStringLiteral("AC|") + c.Documento() + u'|' + c.Nome() + u'|' + c.Endereco(),
            PeloCOO(), QStringLiteral("se o cupom foi aberto"));
}

void TVUVuECFTeste::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                              double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                              const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int)
{
    Chamadas << QStringLiteral("VendeItem ") + Codigo;
    Memoria(QStringLiteral("venda do item"),
            QStringLiteral("VI|") + Codigo + u'|' + Descricao + u'|' + AliquotaECF + u'|' + numero(Qtd) + u'|'
                + numero(ValorUnitario) + u'|' + numero(ValorDescontoAcrescimo) + u'|' + Unidade + u'|'
                + TipoDescontoAcrescimo + u'|' + DescontoAcrescimo,
            ConferirPeloContador([this] { return numeroLido(QStringLiteral("UI")); }),
            QStringLiteral("se o item ") + Codigo + QStringLiteral(" foi vendido"));
}

void TVUVuECFTeste::SubtotalizaCupom(double DescontoAcrescimo, const QString& MensagemRodape)
{
    Chamadas << QStringLiteral("SubtotalizaCupom");
    Memoria(QStringLiteral("totalização"), QStringLiteral("SC|") + numero(DescontoAcrescimo) + u'|' + MensagemRodape,
            PeloEstado(QStringLiteral("V")), QStringLiteral("se o cupom foi totalizado"));
}

void TVUVuECFTeste::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString&, bool, int)
{
    Chamadas << QStringLiteral("EfetuaPagamento ") + CodFormaPagto;
    Memoria(QStringLiteral("pagamento"), QStringLiteral("PG|") + CodFormaPagto + u'|' + numero(Valor),
            ConferirPelaMudanca([this] { return valorLido(QStringLiteral("TP")); }),
            QStringLiteral("se o pagamento de ") + Dinheiro(Valor) + QStringLiteral(" foi registrado"));
}

void TVUVuECFTeste::FechaCupom(const QString& Observacao, int)
{
    Chamadas << QStringLiteral("FechaCupom");
    Memoria(QStringLiteral("fechamento do cupom"), QStringLiteral("FC|") + Observacao, PeloEstado(QStringLiteral("VP")),
            QStringLiteral("se o cupom foi fechado"));
    // Reached only when Memoria returns normally. After an exception the consumer is not marked as
    // sent.
    Consumidor().SetEnviado(true);
}

void TVUVuECFTeste::CancelaCupom(int)
{
    Chamadas << QStringLiteral("CancelaCupom");
    // The open coupon by the state, the last one closed by the COO its cancellation takes.
    const bool aberto = QStringLiteral("VP").contains(ExecutarLeitura([this] { return estadoLido(); }));
    Memoria(QStringLiteral("cancelamento do cupom"), QStringLiteral("CC"),
            aberto ? PeloEstado(QStringLiteral("VP")) : PeloCOO(), QStringLiteral("se o cupom foi cancelado"));
}

void TVUVuECFTeste::AbreNaoFiscal(const QString&, const QString&, const QString&)
{
    Chamadas << QStringLiteral("AbreNaoFiscal");
    Memoria(QStringLiteral("abertura do comprovante não fiscal"), QStringLiteral("AN"), PeloCOO(),
            QStringLiteral("se o comprovante não fiscal foi aberto"));
}

void TVUVuECFTeste::RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString&)
{
    Chamadas << QStringLiteral("RegistraItemNaoFiscal ") + CodCNF;
    Memoria(QStringLiteral("item não fiscal"), QStringLiteral("RN|") + CodCNF + u'|' + numero(Valor),
            ConferirPelaMudanca([this] { return valorLido(QStringLiteral("ST")); }),
            QStringLiteral("se o item não fiscal foi registrado"));
}

void TVUVuECFTeste::SubtotalizaNaoFiscal(double, const QString&)
{
    Chamadas << QStringLiteral("SubtotalizaNaoFiscal");
    // No read tells a receipt totalled.
    Memoria(QStringLiteral("totalização do comprovante não fiscal"), QStringLiteral("SN"), LinhaNaoConferida,
            QStringLiteral("se o comprovante não fiscal foi totalizado"));
}

void TVUVuECFTeste::FechaNaoFiscal(const QString& Observacao, int)
{
    Chamadas << QStringLiteral("FechaNaoFiscal");
    Memoria(QStringLiteral("fechamento do comprovante não fiscal"), QStringLiteral("FN|") + Observacao,
            PeloEstado(QStringLiteral("N")), QStringLiteral("se o comprovante não fiscal foi fechado"));
}

void TVUVuECFTeste::CancelaNaoFiscal()
{
    Chamadas << QStringLiteral("CancelaNaoFiscal");
    Memoria(QStringLiteral("cancelamento do comprovante não fiscal"), QStringLiteral("XN"), PeloEstado(QStringLiteral("N")),
            QStringLiteral("se o comprovante não fiscal foi cancelado"));
}

void TVUVuECFTeste::AbreRelatorioGerencial(int Indice)
{
    Chamadas << QStringLiteral("AbreRelatorioGerencial");
    Memoria(QStringLiteral("abertura do relatório gerencial"), QStringLiteral("RG|") + QString::number(Indice), PeloCOO(),
            QStringLiteral("se o relatório gerencial foi aberto"));
}

void TVUVuECFTeste::LinhaRelatorioGerencial(const QString& Linha, int)
{
    Chamadas << QStringLiteral("LinhaRelatorioGerencial");
    // A printed line changes no counter or state that the driver reads, so it cannot be confirmed;
    // VerificarLinha builds the text from the line itself.
    Memoria(QStringLiteral("linha do relatório"), QStringLiteral("LR|") + Linha, LinhaNaoConferida, VerificarLinha(Linha));
}

void TVUVuECFTeste::AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString&, double Valor)
{
    Chamadas << QStringLiteral("AbreCupomVinculado");
    Memoria(QStringLiteral("abertura do cupom vinculado"), QStringLiteral("AV|") + COO + u'|' + CodFormaPagto + u'|' + numero(Valor),
            PeloCOO(), QStringLiteral("se o cupom vinculado foi aberto"));
}

void TVUVuECFTeste::LinhaCupomVinculado(const QString& Linha)
{
    Chamadas << QStringLiteral("LinhaCupomVinculado");
    Memoria(QStringLiteral("linha do vinculado"), QStringLiteral("LV|") + Linha, LinhaNaoConferida, VerificarLinha(Linha));
}

void TVUVuECFTeste::FechaRelatorio()
{
    Chamadas << QStringLiteral("FechaRelatorio");
    Memoria(QStringLiteral("fechamento do relatório"), QStringLiteral("FR"), PeloEstado(QStringLiteral("R")),
            QStringLiteral("se o relatório foi fechado"));
}

void TVUVuECFTeste::LeituraX()
{
    Chamadas << QStringLiteral("LeituraX");
    Memoria(QStringLiteral("leitura X"), QStringLiteral("LX"), PeloCOO(), QStringLiteral("se a leitura X foi impressa"));
}

void TVUVuECFTeste::ReducaoZ(const QDateTime&)
{
    Chamadas << QStringLiteral("ReducaoZ");
    Memoria(QStringLiteral("redução Z"), QStringLiteral("RZ"),
            ConferirPeloContador([this] { return numeroLido(QStringLiteral("CZ")); }),
            QStringLiteral("se a redução Z foi impressa"));
}

} // namespace tavoren::test
