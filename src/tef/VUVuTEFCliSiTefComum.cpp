#include "VUVuTEFCliSiTefComum.h"

#include "framework/data/PastaPrograma.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/routines/ImpressaoTexto.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>

namespace tavoren {

QString ArquivoBibliotecaCliSiTef()
{
    const QString configurada = LerValorRegistro(QLatin1String(kConfiguracaoBibliotecaCliSiTef)).trimmed();
    return configurada.isEmpty() ? ArquivoPastaPrograma(QStringLiteral("CliSiTef32I")) : configurada;
}

// ---- the library ---------------------------------------------------------------------------------------------------

TVUVuTEFCliSiTefAPI::~TVUVuTEFCliSiTefAPI() { descarregarDLL(); }

void TVUVuTEFCliSiTefAPI::SetCarregada(bool Valor)
{
    if (Valor == m_carregada)
        return;
    Valor ? carregarDLL() : descarregarDLL();
}

void TVUVuTEFCliSiTefAPI::carregarDLL()
{
    if (m_carregada)
        return;
    // A full path: QLibrary then never walks the system's search path for a library of that name.
    QString arquivo = PathDLL.isEmpty() ? ArquivoBibliotecaCliSiTef() : PathDLL;
    m_biblioteca.setFileName(arquivo);
    struct Entrada {
        const char* nome;
        void** ponteiro;
    };
    const Entrada entradas[] = {
        {"ConfiguraIntSiTefInterativoEx", reinterpret_cast<void**>(&m_configura)},
        {"IniciaFuncaoSiTefInterativo", reinterpret_cast<void**>(&m_inicia)},
        {"ContinuaFuncaoSiTefInterativo", reinterpret_cast<void**>(&m_continua)},
        {"FinalizaFuncaoSiTefInterativo", reinterpret_cast<void**>(&m_finaliza)},
        {"EscreveMensagemPermanentePinPad", reinterpret_cast<void**>(&m_mensagem)},
        {"ObtemQuantidadeTransacoesPendentes", &m_pendentes},
        {"ValidaCampoCodigoEmBarras", &m_validaCodigoBarras},
        {"EnviaRecebeSiTefDireto", &m_enviaRecebe},
        {"VerificaPresencaPinPad", &m_presencaPinPad},
        {"ObtemDadoPinPadDiretoEx", reinterpret_cast<void**>(&m_dadoPinPad)},
        {"LeDigitoPinPad", &m_leDigito},
    };
    for (const Entrada& e : entradas) {
        if (*e.ponteiro)
            continue;
        if (!m_biblioteca.isLoaded())
            m_biblioteca.load();
        *e.ponteiro = m_biblioteca.isLoaded() ? reinterpret_cast<void*>(m_biblioteca.resolve(e.nome)) : nullptr;
        if (!*e.ponteiro)
            throw EVUVuTEFErro(QStringLiteral("Erro ao carregar a função:") + QLatin1String(e.nome)
                               + QStringLiteral(" de: CliSiTef32I.dll"));
    }
    m_carregada = true;
}

void TVUVuTEFCliSiTefAPI::descarregarDLL()
{
    if (m_biblioteca.isLoaded())
        m_biblioteca.unload();
    m_configura = nullptr;
    m_inicia = nullptr;
    m_continua = nullptr;
    m_finaliza = nullptr;
    m_mensagem = nullptr;
    m_pendentes = m_validaCodigoBarras = m_enviaRecebe = m_presencaPinPad = m_leDigito = nullptr;
    m_dadoPinPad = nullptr;
    m_carregada = false;
}

void TVUVuTEFCliSiTefAPI::garantirCarregada()
{
    if (!m_carregada)
        carregarDLL();
}

namespace {
QByteArray b(const QString& t) { return TextoWindows1252(t); }
} // namespace

int TVUVuTEFCliSiTefAPI::ConfiguraIntSiTefInterativoEx(const QString& EnderecoIP, const QString& CodigoLoja,
                                                       const QString& NumeroTerminal,
                                                       const QString& ParametrosAdicionais)
{
    garantirCarregada();
    if (!m_configura)
        return -1;
    return m_configura(b(EnderecoIP).constData(), b(CodigoLoja).constData(), b(NumeroTerminal).constData(), 0,
                       b(ParametrosAdicionais).constData());
}

int TVUVuTEFCliSiTefAPI::IniciaFuncaoSiTefInterativo(int Modalidade, const QString& Valor, const QString& Documento,
                                                     const QString& Data, const QString& Hora,
                                                     const QString& Operador, const QString& Restricoes)
{
    garantirCarregada();
    if (!m_inicia)
        return -1;
    return m_inicia(Modalidade, b(Valor).constData(), b(Documento).constData(), b(Data).constData(),
                    b(Hora).constData(), b(Operador).constData(), b(Restricoes).constData());
}

int TVUVuTEFCliSiTefAPI::ContinuaFuncaoSiTefInterativo(int& ProximoComando, int& TipoCampo, int& TamanhoMinimo,
                                                       int& TamanhoMaximo, QString& Buffer, int Continua)
{
    garantirCarregada();
    if (!m_continua)
        return -1;
    constexpr int tamanho = 20001;
    QByteArray buffer(tamanho, '\0');
    const QByteArray entrada = b(Buffer).left(tamanho - 1);
    std::memcpy(buffer.data(), entrada.constData(), size_t(entrada.size()));
    int16_t comando = 0, minimo = 0, maximo = 0;
    int32_t campo = 0;
    const int codigo = m_continua(&comando, &campo, &minimo, &maximo, buffer.data(), tamanho, Continua);
    buffer[tamanho - 1] = '\0';
    ProximoComando = comando;
    TipoCampo = campo;
    TamanhoMinimo = minimo;
    TamanhoMaximo = maximo;
    Buffer = TextoDeWindows1252(QByteArray(buffer.constData()));
    return codigo;
}

void TVUVuTEFCliSiTefAPI::FinalizaFuncaoSiTefInterativo(int Confirma, const QString& Documento, const QString& Data,
                                                        const QString& Hora, const QString& ParametrosAdicionais)
{
    garantirCarregada();
    if (m_finaliza)
        m_finaliza(int16_t(Confirma), b(Documento).constData(), b(Data).constData(), b(Hora).constData(),
                   b(ParametrosAdicionais).constData());
}

int TVUVuTEFCliSiTefAPI::EscreveMensagemPermanentePinPad(const QString& Mensagem)
{
    garantirCarregada();
    return m_mensagem ? m_mensagem(b(Mensagem).constData()) : -1;
}

QString TVUVuTEFCliSiTefAPI::ObtemDadoPinPad(int Tipo, const QString& ChaveAcesso, const QString& Identificador)
{
    garantirCarregada();
    static const char* const entradas[] = {
        "011111DIGITE O CPF                    CONFIRME O CPF  |xxx.xxx.xxx-xx  ",
        "020808CNPJ Entre os 8 digitos iniciais Confirma os 8 ?|xx.xxx.xxx/     0606CNPJ Entre os 6 digitos finais  "
        "Confirma os 6 ? |xxxx-xx         ",
        "011111NUMERO CELULAR                  CONFIRME NUMERO |(xx) xxxxx-xxxx  ",
    };
    if (Tipo < 1 || Tipo > 3 || !m_dadoPinPad)
        return {};
    char saida[23 + 1] = {};
    const int codigo = m_dadoPinPad(b(ChaveAcesso).constData(), b(Identificador).constData(), entradas[Tipo - 1], saida);
    if (codigo != 0)
        return {};
    QString r = TextoDeWindows1252(QByteArray(saida, int(strnlen(saida, 23))));
    while (r.endsWith(QLatin1Char(' ')))
        r.chop(1);
    if (Tipo == 2) {
        r = r.mid(4, 19);
        r.remove(8, 2);
        return r;
    }
    return r.mid(4, 14);
}

QString TVUVuTEFCliSiTefAPI::TraduzirErroInicializacao(int Codigo)
{
    switch (Codigo) {
    case 1: return QStringLiteral("Endereço IP inválido ou não resolvido");
    case 2: return QStringLiteral("Código da loja inválido");
    case 3: return QStringLiteral("Código de terminal inválido");
    case 6: return QStringLiteral("Erro na inicialização do TCP/IP");
    case 7: return QStringLiteral("Falta de memória");
    case 8: return QStringLiteral("Não encontrou a CliSiTef ou ela está com problemas");
    case 10:
        return QStringLiteral("Erro de acesso na pasta CliSiTef (possível falta de permissão para escrita) \r\nou o "
                              "PinPad não está devidamente configurado no arquivo CliSiTef.ini \r\nou parâmetros "
                              "IdLoja e IdTerminal inválidos");
    case 11: return QStringLiteral("Dados inválidos passados pela automação.");
    case 12: return QStringLiteral("Modo seguro não ativo (possível falta de configuração no servidor SiTef do arquivo .cha).");
    case 13: return QStringLiteral("Caminho da DLL inválido (o caminho completo das bibliotecas está muito grande).");
    default: return {};
    }
}

QString TVUVuTEFCliSiTefAPI::TraduzirErroTransacao(int Codigo)
{
    switch (Codigo) {
    case 0: return {};
    case -1: return QStringLiteral("Módulo não inicializado");
    case -2: return QStringLiteral("Operação cancelada pelo operador");
    case -3: return QStringLiteral("Fornecido um código de função inválido");
    case -4: return QStringLiteral("Falta de memória para rodar a função");
    case -5: return QStringLiteral("Sem comunicação com o SiTef");
    case -6: return QStringLiteral("Operação cancelada pelo usuário no PinPad");
    case -8: return QStringLiteral("A CliSiTef não possui a implementação da função necessária, provavelmente está desatualizada");
    case -9: return QStringLiteral("A automação chamou a rotina ContinuaFuncaoSiTefInterativo sem antes iniciar uma função iterativa");
    case -10: return QStringLiteral("Algum parâmetro obrigatório não foi passado pela automação comercial");
    case -12: return QStringLiteral("Erro na execução da rotina iterativa. Provavelmente o processo iterativo anterior não foi executado até o final");
    case -13: return QStringLiteral("Documento fiscal não encontrado nos registros da CliSiTef.");
    case -15: return QStringLiteral("Operação cancelada pela automação comercial");
    case -20: return QStringLiteral("Parâmetro inválido passado para a função");
    case -21: return QStringLiteral("Utilizada uma palavra proibida, por exemplo SENHA, para coletar dados em aberto no pinpad.");
    case -25: return QStringLiteral("Erro no Correspondente Bancário: Deve realizar sangria.");
    case -30: return QStringLiteral("Erro de acesso a arquivo");
    case -40: return QStringLiteral("Transação negada pelo SiTef");
    case -41: return QStringLiteral("Dados inválidos");
    case -43: return QStringLiteral("Problema na execução de alguma das rotinas no pinpad");
    case -50: return QStringLiteral("Transação não segura");
    case -100: return QStringLiteral("Result interno do módulo");
    default:
        return Codigo < 0 ? QStringLiteral("Erros detectados internamente pela rotina (%1)").arg(Codigo)
                          : QStringLiteral("Negada pelo autorizador (%1)").arg(Codigo);
    }
}

// ---- the answer ------------------------------------------------------------------------------------------------------

QString EscaparCliSiTef(const QString& Texto)
{
    QString s;
    for (QChar c : Texto) {
        const char16_t u = c.unicode();
        if (u < 32 || u > 127)
            s += QStringLiteral("\\x") + QString::number(u & 0xFF, 16).rightJustified(2, QLatin1Char('0')).toUpper();
        else
            s += c;
    }
    return s;
}

QString DesescaparCliSiTef(const QString& Texto)
{
    static const QRegularExpression escape(QStringLiteral("\\\\x([0-9A-Fa-f]{2})"));
    QString s;
    int inicio = 0;
    for (auto it = escape.globalMatch(Texto); it.hasNext();) {
        const auto m = it.next();
        s += Texto.mid(inicio, m.capturedStart() - inicio);
        s += TextoDeWindows1252(QByteArray(1, char(m.captured(1).toInt(nullptr, 16))));
        inicio = int(m.capturedEnd());
    }
    return s + Texto.mid(inicio);
}

void GravarComprovanteResposta(TVUVuTEFArquivo& Conteudo, const QString& Controle, const QStringList& Comprovante)
{
    Conteudo.GravaInformacao(134, 0, Controle);
    Conteudo.GravaInformacao(102, 0, QStringLiteral("T.E.F."));
    Conteudo.GravaInformacao(121, 0, EscaparCliSiTef(Comprovante.join(QStringLiteral("\r\n"))));
}

void GravarInternasResposta(TVUVuTEFArquivo& Conteudo, const QString& Header, int ID, double Valor,
                            const QString& Rede, const QString& Documento, const QString& TextoOperador)
{
    Conteudo.GravaInformacao(899, 100, Header);
    Conteudo.GravaInformacao(899, 101, QString::number(ID));
    if (!Documento.isEmpty())
        Conteudo.GravaInformacao(899, 102, Documento);
    Conteudo.GravaInformacao(899, 103, QString::number(qint64(std::floor(Valor * 100 + 0.5))));
    Conteudo.GravaInformacao(899, 104, Rede);
    if (!TextoOperador.isEmpty())
        Conteudo.GravaInformacao(899, 130, TextoOperador);
}

void ConverterConteudoComprovante(TVUVuTEFDResp& Resp, TVUVuTEFDTipo Cliente)
{
    using namespace InformacaoTEF;
    const bool parcelas = Cliente != gpTicketCar, dtef = Cliente == gpCliDTEF;
    Resp.ValorTotal = 0;
    Resp.ImagemComprovante1aVia.clear();
    Resp.ImagemComprovante2aVia.clear();
    auto linhasDe = [](QString t) {
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return t.split(QLatin1Char('\n'));
    };
    auto numero = [](const QString& t) {
        bool ok = false;
        const double v = t.trimmed().toDouble(&ok);
        if (!ok)
            throw EVUVuTEFErro(QStringLiteral("'%1' is not a valid floating point value").arg(t));
        return v;
    };
    TVUVuTEFLinha l;
    for (const QString& texto : Resp.Conteudo.Linhas()) {
        l.SetLinha(texto);
        const QString v = DesescaparCliSiTef(l.Informacao);
        const int id = l.Identificacao;
        if (id == 100) Resp.ModalidadePagto = v;
        else if (id == 101) Resp.ModalidadePagtoExtenso = v;
        else if (id == 102) Resp.ModalidadePagtoDescrita = v;
        else if (id == 105) Resp.DataHoraTransacaoComprovante = Resp.DataHoraTransacaoHost = ComoTimeStamp(v);
        else if (id == 120) Resp.Autenticacao = v;
        else if (id == 121) Resp.ImagemComprovante1aVia = linhasDe(v);
        else if (id == 122) Resp.ImagemComprovante2aVia = linhasDe(v);
        else if (dtef && (id == 123 || id == 124)) continue;
        else if (dtef && id == 125) Resp.NumeroRecargaCelular = v;
        else if (dtef && id == 126) Resp.ValorRecargaCelular = numero(v);
        else if (dtef && id == 127) Resp.CodigoOperadoraCelular = v;
        else if (dtef && id == 128) Resp.NomeOperadoraCelular = v;
        else if (id == 130) {
            Resp.Saque = l.AsFloat();
            Resp.ValorTotal += Resp.Saque;
        } else if (id == 131) Resp.Instituicao = v;
        else if (dtef && id == 132) Resp.CodigoBandeiraPadrao = v;
        else if (id == 133) Resp.CodigoAutorizacaoTransacao = v;
        else if (id == 134) Resp.NSU = v;
        else if (dtef && id == 135) {
            Resp.Desconto = l.AsFloat();
            Resp.ValorTotal -= Resp.Desconto;
        } else if (dtef && id == 140) Resp.NFCeSAT.CNPJCredenciadora = v;
        else if (dtef && id == 158) Resp.CodigoRedeAutorizada = v;
        else if (id == 501) Resp.TipoPessoa = ComoInteiro(v) == 0 ? QLatin1Char('J') : QLatin1Char('F');
        else if (id == 502) Resp.DocumentoPessoa = v;
        else if (parcelas && id == 505) Resp.QtdParcelas = ComoInteiro(v);
        else if (parcelas && id == 506) Resp.DataPreDatado = ComoData(v);
        else if (id == 527) Resp.DataVencimento = ComoData(v);
        else if (id == 613) {
            Resp.CMC7 = v;
            Resp.Cheque = v.mid(20, 6);
        } else if (id == 626) Resp.Banco = v;
        else if (id == 627) Resp.Agencia = v;
        else if (id == 628) Resp.AgenciaDC = v;
        else if (id == 629) Resp.Conta = v;
        else if (id == 630) Resp.ContaDC = v;
        else if (Cliente == gpBanese && id == 899 && l.Sequencia == 130) Resp.TextoEspecialOperador = v;
        else Resp.ProcessarTipoInterno(l);
    }
    if (!dtef)
        Resp.ImagemComprovante2aVia += Resp.ImagemComprovante1aVia;
    Resp.Parcelas.clear();
    for (int i = 1; i <= Resp.QtdParcelas; ++i)
        Resp.Parcelas.append({Resp.Conteudo.LeLinha(141, i).AsDate(), Resp.Conteudo.LeLinha(142, i).AsFloat(), {}});
}

std::unique_ptr<TVUVuTEFDResp> TVUVuTEFDRespCliSiTef::Clonar() const
{
    return std::make_unique<TVUVuTEFDRespCliSiTef>(*this);
}

void TVUVuTEFDRespCliSiTef::GravaResposta(int TipoCampo, const QString& Valor)
{
    const bool repetivel = TipoCampo == 141 || TipoCampo == 142 || (TipoCampo >= 600 && TipoCampo <= 607)
                           || (TipoCampo >= 611 && TipoCampo <= 624);
    int sequencia = 0;
    if (repetivel) {
        sequencia = 1;
        while (!Conteudo.LeInformacao(TipoCampo, sequencia).trimmed().isEmpty())
            ++sequencia;
    }
    Conteudo.GravaInformacao(TipoCampo, sequencia, EscaparCliSiTef(Valor));
}

QString TVUVuTEFDRespCliSiTef::LeResposta(int TipoCampo, int Sequencia) const
{
    return DesescaparCliSiTef(Conteudo.LeInformacao(TipoCampo, Sequencia));
}

void TVUVuTEFDRespCliSiTef::ConverterConteudo()
{
    using namespace InformacaoTEF;
    ValorTotal = 0;
    ImagemComprovante1aVia.clear();
    ImagemComprovante2aVia.clear();
    Debito = Credito = Voucher = Digitado = false;
    auto linhasDe = [](QString t) {
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return t.split(QLatin1Char('\n'));
    };
    TVUVuTEFLinha l;
    for (const QString& texto : Conteudo.Linhas()) {
        l.SetLinha(texto);
        const QString v = DesescaparCliSiTef(l.Informacao);
        switch (l.Identificacao) {
        case 29: Digitado = v == QLatin1String("True"); break;
        case 100: {
            ModalidadePagto = v;
            const QString tipo = v.left(2);
            Debito = tipo == QLatin1String("01");
            Credito = tipo == QLatin1String("02");
            Voucher = tipo == QLatin1String("03");
            bool ok = false;
            const int forma = v.mid(2, 2).toInt(&ok);
            switch (ok ? forma : 0) {
            case 0: TipoOperacao = opAvista; break;
            case 1: TipoOperacao = opPreDatado; break;
            case 2: TipoOperacao = opParcelado; ParceladoPor = parcLoja; break;
            case 3: TipoOperacao = opParcelado; ParceladoPor = parcADM; break;
            default: TipoOperacao = opOutras; break;
            }
            break;
        }
        case 101: ModalidadePagtoExtenso = v; break;
        case 102: ModalidadePagtoDescrita = v; break;
        case 105:
            DataHoraTransacaoComprovante = ComoTimeStamp(v);
            DataHoraTransacaoHost = DataHoraTransacaoLocal = DataHoraTransacaoComprovante;
            break;
        case 120: Autenticacao = v; break;
        case 121: ImagemComprovante1aVia = linhasDe(v); break;
        case 122: ImagemComprovante2aVia = linhasDe(v); break;
        case 123: TipoTransacao = ComoInteiro(v); break;
        case 130:
            Saque = ComoValor(v);
            ValorTotal += Saque;
            break;
        case 131: Instituicao = v; break;
        case 132: CodigoBandeiraPadrao = v; break;
        case 133: IdentificacaoTransacao = v; break;
        case 134: NSU = v; break;
        case 135: CodigoAutorizacaoTransacao = v; break;
        case 136: BIN = v; break;
        case 156: Rede = v; break;
        case 157: Estabelecimento = v; break;
        case 158: CodigoRedeAutorizada = v; break;
        case 501: TipoPessoa = ComoInteiro(v) == 0 ? QLatin1Char('J') : QLatin1Char('F'); break;
        case 502: DocumentoPessoa = v; break;
        case 504: TaxaServico = ComoValor(v); break;
        case 505: case 511: QtdParcelas = ComoInteiro(v); break;
        case 506: DataPreDatado = ComoData(v); break;
        case 515: DataHoraTransacaoCancelada = QDateTime(ComoData(v), QTime(0, 0)); break;
        case 516: NSUTransacaoCancelada = v; break;
        case 527: DataVencimento = ComoData(v); break;
        case 584: QRCode = v; break;
        case 589: CodigoOperadoraCelular = v; break;
        case 590: NomeOperadoraCelular = v; break;
        case 591: ValorRecargaCelular = ComoValor(v); break;
        case 592: NumeroRecargaCelular = v; break;
        case 607: {
            const int n = ComoInteiro(v);
            if (n == 1)
                CorrespondentesBancarios.Itens.clear();
            TVUVuTEFRespCB cb;
            cb.DataVencimento = ComoData(LeResposta(600, n));
            cb.ValorPago = ComoValor(LeResposta(601, n));
            cb.ValorOriginal = ComoValor(LeResposta(602, n));
            cb.Acrescimo = ComoValor(LeResposta(603, n));
            cb.Desconto = ComoValor(LeResposta(604, n));
            cb.DataPagamento = ComoData(LeResposta(605, n));
            cb.NSUTransacaoCB = LeResposta(611, n);
            cb.TipoDocumento = ComoInteiro(LeResposta(612, n));
            cb.NSUCancelamento = LeResposta(623, n);
            cb.Documento = LeResposta(624, n);
            CorrespondentesBancarios.Itens << cb;
            break;
        }
        case 609: CorrespondentesBancarios.TotalTitulos = ComoValor(v); break;
        case 610: CorrespondentesBancarios.TotalTitulosNaoPago = ComoValor(v); break;
        case 613:
            CMC7 = v;
            Cheque = v.mid(20, 6);
            break;
        case 626: Banco = v; break;
        case 627: Agencia = v; break;
        case 628: AgenciaDC = v; break;
        case 629: Conta = v; break;
        case 630: ContaDC = v; break;
        case 950: NFCeSAT.CNPJCredenciadora = v; break;
        case 951: NFCeSAT.Bandeira = v; break;
        case 952: NFCeSAT.Autorizacao = v; break;
        case 953: NFCeSAT.CodCredenciadora = v; break;
        case 1002: NFCeSAT.DataExpiracao = v; break;
        case 1003: NFCeSAT.DonoCartao = v; break;
        case 1190: NFCeSAT.UltimosQuatroDigitos = v; break;
        case 4029:
            Desconto = ComoValor(v);
            ValorTotal -= Desconto;
            break;
        case 4153: ReferenciaExterna = v; break;
        default: ProcessarTipoInterno(l); break;
        }
    }
    QtdLinhasComprovante = int(std::max(ImagemComprovante1aVia.size(), ImagemComprovante2aVia.size()));
    Confirmar = QtdLinhasComprovante > 0;
    TransacaoAprovada = !IdentificacaoTransacao.isEmpty() || Confirmar;

    Parcelas.clear();
    if (QtdParcelas > 0) {
        const double parte = ArredondarABNT(ValorTotal / QtdParcelas);
        double dadas = 0;
        for (int i = 1; i <= QtdParcelas; ++i) {
            TVUVuTEFRespParcela p;
            QDate vencimento = ComoData(LeResposta(140, i));
            if (i > 1 && vencimento.isValid())
                vencimento = vencimento.addDays(ComoInteiro(LeResposta(508, i)));
            if (!vencimento.isValid())
                vencimento = DataHoraTransacaoHost.date().addDays(30 * i);
            p.Vencimento = vencimento;
            p.Valor = ComoValor(LeResposta(i == 1 ? 524 : 525, i));
            if (p.Valor <= 0) {
                p.Valor = i == QtdParcelas ? ArredondarCentavos(ValorTotal - dadas) : parte;
                dadas += p.Valor;
            }
            p.NSUParcela = NSU;
            Parcelas << p;
        }
    }
}

} // namespace tavoren
