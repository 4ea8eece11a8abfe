#include "DriverECFTeste.h"

#include "framework/data/DataSet.h"

#include <QStringList>

namespace tavoren::test {

namespace {
const QChar STX(2), ETX(3), NAK(21);
QString numero(double v) { return QString::number(v, 'f', 3); }
} // namespace

void RegistrarDriverECFTeste()
{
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

void TVUVuECFTeste::Ativar()
{
    TVUVuECFClass::Ativar();
    try {
        if (GetNumVersao().isEmpty())
            throw EVUVuECFNaoInicializado(QStringLiteral("Erro inicializando a impressora ") + ModeloStr);
    } catch (...) {
        Desativar();
        throw;
    }
}

QString TVUVuECFTeste::EnviaComando_ECF(const QString& cmd)
{
    const QString quadro = STX + cmd + ETX;
    ComandoEnviado = quadro;
    while (!TransmitirComando(quadro)) {
    }
    LerResposta();
    const QString r = RespostaComando;
    if (r.startsWith(NAK))
        throw EVUVuECFSemResposta(QStringLiteral("Impressora ") + ModeloStr + QStringLiteral(" não reconheceu o Comando"));
    const int inicio = int(r.indexOf(STX)), fim = int(r.lastIndexOf(ETX));
    const QString dados = inicio >= 0 && fim > inicio ? r.mid(inicio + 1, fim - inicio - 1) : QString();
    if (dados.startsWith(QLatin1String("ERRO:")))
        throw EVUVuECFSemResposta(QStringLiteral("Erro retornado pela Impressora: ") + ModeloStr
                                  + QStringLiteral("\r\n\r\n") + dados.mid(5));
    return dados;
}

bool TVUVuECFTeste::VerificaFimLeitura(QString& Retorno, qint64&)
{
    return Retorno.startsWith(NAK) || (Retorno.contains(STX) && Retorno.indexOf(ETX, Retorno.indexOf(STX)) > 0);
}

TVUVuECFEstado TVUVuECFTeste::GetEstado()
{
    if (!Ativo())
        return Estado = estNaoInicializada;
    const QString e = EnviaComando(QStringLiteral("ES"));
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
    ListaFormasPagamento().reset();
}

void TVUVuECFTeste::AbreCupom()
{
    Chamadas << QStringLiteral("AbreCupom");
    TVUVuECFConsumidor& c = Consumidor();
    EnviaComando(QStringLiteral("AC|") + c.Documento() + u'|' + c.Nome() + u'|' + c.Endereco());
}

void TVUVuECFTeste::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF, double Qtd,
                              double ValorUnitario, double ValorDescontoAcrescimo, const QString& Unidade,
                              const QString& TipoDescontoAcrescimo, const QString& DescontoAcrescimo, int)
{
    Chamadas << QStringLiteral("VendeItem ") + Codigo;
    EnviaComando(QStringLiteral("VI|") + Codigo + u'|' + Descricao + u'|' + AliquotaECF + u'|' + numero(Qtd) + u'|'
                 + numero(ValorUnitario) + u'|' + numero(ValorDescontoAcrescimo) + u'|' + Unidade + u'|'
                 + TipoDescontoAcrescimo + u'|' + DescontoAcrescimo);
}

void TVUVuECFTeste::SubtotalizaCupom(double DescontoAcrescimo, const QString& MensagemRodape)
{
    Chamadas << QStringLiteral("SubtotalizaCupom");
    EnviaComando(QStringLiteral("SC|") + numero(DescontoAcrescimo) + u'|' + MensagemRodape);
}

void TVUVuECFTeste::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString&, bool, int)
{
    Chamadas << QStringLiteral("EfetuaPagamento ") + CodFormaPagto;
    EnviaComando(QStringLiteral("PG|") + CodFormaPagto + u'|' + numero(Valor));
}

void TVUVuECFTeste::FechaCupom(const QString& Observacao, int)
{
    Chamadas << QStringLiteral("FechaCupom");
    EnviaComando(QStringLiteral("FC|") + Observacao);
    Consumidor().SetEnviado(true);
}

void TVUVuECFTeste::CancelaCupom(int)
{
    Chamadas << QStringLiteral("CancelaCupom");
    EnviaComando(QStringLiteral("CC"));
}

void TVUVuECFTeste::AbreNaoFiscal(const QString&, const QString&, const QString&)
{
    Chamadas << QStringLiteral("AbreNaoFiscal");
    EnviaComando(QStringLiteral("AN"));
}

void TVUVuECFTeste::RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString&)
{
    Chamadas << QStringLiteral("RegistraItemNaoFiscal ") + CodCNF;
    EnviaComando(QStringLiteral("RN|") + CodCNF + u'|' + numero(Valor));
}

void TVUVuECFTeste::FechaNaoFiscal(const QString& Observacao, int)
{
    Chamadas << QStringLiteral("FechaNaoFiscal");
    EnviaComando(QStringLiteral("FN|") + Observacao);
}

void TVUVuECFTeste::CancelaNaoFiscal()
{
    Chamadas << QStringLiteral("CancelaNaoFiscal");
    EnviaComando(QStringLiteral("XN"));
}

void TVUVuECFTeste::AbreRelatorioGerencial(int Indice)
{
    Chamadas << QStringLiteral("AbreRelatorioGerencial");
    EnviaComando(QStringLiteral("RG|") + QString::number(Indice));
}

void TVUVuECFTeste::LinhaRelatorioGerencial(const QString& Linha, int)
{
    Chamadas << QStringLiteral("LinhaRelatorioGerencial");
    EnviaComando(QStringLiteral("LR|") + Linha);
}

void TVUVuECFTeste::AbreCupomVinculado(const QString& COO, const QString& CodFormaPagto, const QString&, double Valor)
{
    Chamadas << QStringLiteral("AbreCupomVinculado");
    EnviaComando(QStringLiteral("AV|") + COO + u'|' + CodFormaPagto + u'|' + numero(Valor));
}

void TVUVuECFTeste::LinhaCupomVinculado(const QString& Linha)
{
    Chamadas << QStringLiteral("LinhaCupomVinculado");
    EnviaComando(QStringLiteral("LV|") + Linha);
}

void TVUVuECFTeste::FechaRelatorio()
{
    Chamadas << QStringLiteral("FechaRelatorio");
    EnviaComando(QStringLiteral("FR"));
}

void TVUVuECFTeste::LeituraX()
{
    Chamadas << QStringLiteral("LeituraX");
    EnviaComando(QStringLiteral("LX"));
}

void TVUVuECFTeste::ReducaoZ(const QDateTime&)
{
    Chamadas << QStringLiteral("ReducaoZ");
    EnviaComando(QStringLiteral("RZ"));
}

} // namespace tavoren::test
