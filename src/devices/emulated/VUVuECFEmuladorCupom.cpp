// The emulated printer's coupons and non-fiscal receipts: opening, items, subtotal, payments, closing and cancelling.
#include "VUVuECFEmulador.h"

#include "devices/devicelayer/VUVuUtil.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

namespace {

QString digitos(int Valor, int Largura) { return QStringLiteral("%1").arg(Valor, Largura, 10, QLatin1Char('0')); }
QString valor(double v) { return FormatFloat(QStringLiteral("#,###,##0.00"), v); }

} // namespace

void TVUVuECFNaoFiscal::AdicionarTituloCupom()
{
    BufferImpressao << Centralizar(QStringLiteral("COMPROVANTE  * NAO FISCAL *"), Colunas);
    BufferImpressao << Cabecalho_Item;
}

QString TVUVuECFNaoFiscal::TextoAliquota(int Posicao) const
{
    const auto& a = TabelaAliquotas[size_t(Posicao)];
    const QString t = Posicao >= 3 ? QString(a.ISS ? u'S' : u'T') + FormatFloat(QStringLiteral("#0.00"), a.Aliquota)
                                         + u'%'
                                   : a.Descricao;
    return Centralizar(t, 7);
}

void TVUVuECFNaoFiscal::AbreCupom()
{
    if (!TestaPodeAbrirCupom())
        return;
    LimparBuffer();
    TVUVuECFConsumidor& c = Consumidor();
    if (!c.Documento().isEmpty()) {
        BufferImpressao << QString(Colunas, u'-')
                        << PadDireita(QStringLiteral("CPF/CNPJ consumidor: ") + c.Documento(), Colunas);
        if (!c.Nome().isEmpty())
            BufferImpressao << PadDireita(QStringLiteral("Nome: ") + c.Nome(), Colunas);
        if (!c.Endereco().isEmpty())
            BufferImpressao << PadDireita(QStringLiteral("Endereco: ") + c.Endereco(), Colunas);
        BufferImpressao << QString(Colunas, u'-');
    }
    AdicionarTituloCupom();
    GuardarCopia();
    EsvaziarCupom();
    TotalPago = 0;
    SubTotal = 0;
    Estado = estVenda;
    ++NumCCF;
    try {
        IniciarDocumento(false);
    } catch (...) {
        RestaurarCopia();
        throw;
    }
    c.SetEnviado(true);
}

void TVUVuECFNaoFiscal::VendeItem(const QString& Codigo, const QString& Descricao, const QString& AliquotaECF,
                                  double Qtd, double ValorUnitario, double ValorDescontoAcrescimo,
                                  const QString& Unidade, const QString& TipoDescontoAcrescimo,
                                  const QString& DescontoAcrescimo, int)
{
    if (Estado != estVenda)
        throw EVUVuECFErro(QStringLiteral("O Estado da Impressora nao é \"VENDA\" Cupom não Aberto"));
    if (Qtd <= 0 || ValorUnitario <= 0 || Codigo.isEmpty() || Descricao.isEmpty())
        throw EVUVuECFErro(QStringLiteral("Erro. Parâmetros inválidos."));
    bool ok = false;
    const int posicao = AliquotaECF.trimmed().toInt(&ok) - 1;
    if (!ok || posicao < 0 || posicao >= int(TabelaAliquotas.size()))
        throw EVUVuECFErro(QStringLiteral("Aliquota ") + AliquotaECF + QStringLiteral(" Inválida"));

    const QString aliquota = TextoAliquota(posicao);
    const QString qtd = FormatFloat(Qtd == std::trunc(Qtd) ? QStringLiteral("#######0") : QStringLiteral("###0.000"), Qtd);
    const QString unitario = FormatFloat(
        ValorUnitario == Arredonda2(ValorUnitario) ? QStringLiteral("#####0.00") : QStringLiteral("####0.000"),
        ValorUnitario);
    const double total = CalcularTotalItem(ValorUnitario, Qtd);

    double percentual = 0, dinheiro = 0, liquido = total;
    QString rotulo;
    if (ValorDescontoAcrescimo > 0) {
        if (TipoDescontoAcrescimo == QLatin1String("%")) {
            percentual = ValorDescontoAcrescimo;
            dinheiro = Arredonda3(total * ValorDescontoAcrescimo / 100);
        } else {
            dinheiro = ValorDescontoAcrescimo;
            percentual = Arredonda2(ValorDescontoAcrescimo / total * 100);
        }
        const bool desconto = DescontoAcrescimo == QLatin1String("D");
        rotulo = desconto ? QStringLiteral("DESCONTO") : QStringLiteral("ACRESCIMO");
        if (desconto) {
            percentual = -percentual;
            dinheiro = -dinheiro;
        }
        if (std::abs(percentual) >= 100)
            throw EVUVuECFErro(rotulo + QStringLiteral(" maior do que 99,99%"));
        liquido = Arredonda2(total + dinheiro);
    }

    QString linha = MascaraItem;
    linha = PreencherMascara(linha, MascaraItem, u'I', false, digitos(int(ItensCupom.size()) + 1, 3));
    linha = PreencherMascara(linha, MascaraItem, u'C', false, Codigo);
    linha = PreencherMascara(linha, MascaraItem, u'D', false, Descricao);
    linha = PreencherMascara(linha, MascaraItem, u'Q', false, qtd);
    linha = PreencherMascara(linha, MascaraItem, u'U', false, Unidade);
    linha = PreencherMascara(linha, MascaraItem, u'V', false, unitario);
    linha = PreencherMascara(linha, MascaraItem, u'A', false, aliquota);
    linha = PreencherMascara(linha, MascaraItem, u'T', true, FormatFloat(QStringLiteral("###,##0.00"), total));
    linha = linha.trimmed();

    LimparBuffer();
    for (int i = 0; i < linha.size(); i += Colunas)
        BufferImpressao << linha.mid(i, Colunas);
    if (!rotulo.isEmpty())
        BufferImpressao << Justificar(u'|' + rotulo + u'|' + FormatFloat(QStringLiteral("#0.00"), percentual)
                                          + QStringLiteral("%|R$ ") + FormatFloat(QStringLiteral("##,##0.00"), dinheiro)
                                          + u'|' + FormatFloat(QStringLiteral("###,##0.00"), liquido),
                                      Colunas);
    ImprimirBuffer();

    GuardarCopia();
    try {
        ItensCupom.push_back({Descricao, ValorUnitario, Qtd, posicao, Codigo, liquido, dinheiro});
        ItensGravados = int(ItensCupom.size());
        GrandeTotal = Arredonda2(GrandeTotal + ValorUnitario * Qtd);
        VendaBruta = Arredonda2(VendaBruta + ValorUnitario * Qtd);
        auto& a = TabelaAliquotas[size_t(posicao)];
        a.TotalDia = Arredonda2(a.TotalDia + liquido);
        SubTotal = Arredonda2(SubTotal + liquido);
        const int n = int(ItensCupom.size()) - 1;
        const auto& it = ItensCupom.back();
        SalvarChaves([&](IniFile& ini) {
            const QString s = QStringLiteral("Item_Cupom") + digitos(n, 3);
            ini.writeString(s, QStringLiteral("Descricao"), it.Descricao);
            ini.writeString(s, QStringLiteral("Codigo"), it.Codigo);
            ini.writeString(s, QStringLiteral("Qtd"), FloatToStr(it.Qtd));
            ini.writeString(s, QStringLiteral("ValorUnit"), FloatToStr(it.ValorUnit));
            ini.writeString(s, QStringLiteral("PosAliq"), QString::number(it.PosAliq));
            ini.writeString(s, QStringLiteral("BaseICMS"), FloatToStr(it.BaseICMS));
            ini.writeString(s, QStringLiteral("Desconto"), FloatToStr(it.Desconto));
            ini.writeString(QStringLiteral("Variaveis"), QStringLiteral("SubTotal"), FloatToStr(Arredonda2(SubTotal)));
            ini.writeString(QStringLiteral("Variaveis"), QStringLiteral("GrandeTotal"), FloatToStr(GrandeTotal));
            ini.writeString(QStringLiteral("Variaveis"), QStringLiteral("VendaBruta"), FloatToStr(VendaBruta));
            ini.writeString(QStringLiteral("Aliquota") + digitos(posicao, 2), QStringLiteral("TotalDia"),
                            FloatToStr(a.TotalDia));
        });
    } catch (...) {
        FalhaAposImpressao(QStringLiteral("VendeItem"));
    }
}

void TVUVuECFNaoFiscal::CancelaItemVendido(int NumItem)
{
    if (Estado != estVenda)
        throw EVUVuECFErro(QStringLiteral("O Estado da Impressora nao é \"VENDA\""));
    if (ItensCupom.empty())
        throw EVUVuECFErro(QStringLiteral("Nenhum Item foi vendido ainda"));
    if (NumItem < 1 || NumItem > int(ItensCupom.size()))
        throw EVUVuECFErro(QStringLiteral("Item (") + digitos(NumItem, 3) + QStringLiteral(") fora da Faixa."));
    if (ItensCupom[size_t(NumItem - 1)].Qtd == 0)
        throw EVUVuECFErro(QStringLiteral("Item (") + digitos(NumItem, 3) + QStringLiteral(") já foi cancelado."));
    LimparBuffer();
    BufferImpressao << QStringLiteral("CANCELADO ITEM: ") + digitos(NumItem, 3);
    ImprimirBuffer();

    GuardarCopia();
    try {
        auto& it = ItensCupom[size_t(NumItem - 1)];
        SubTotal = Arredonda2(SubTotal - (CalcularTotalItem(it.ValorUnit, it.Qtd) + it.Desconto));
        it.Qtd = 0;
        auto& a = TabelaAliquotas[size_t(it.PosAliq)];
        a.TotalDia = std::max(0.0, Arredonda2(a.TotalDia - it.BaseICMS));
        it.BaseICMS = 0;
        SalvarChaves([&](IniFile& ini) {
            ini.writeString(QStringLiteral("Item_Cupom") + digitos(NumItem - 1, 3), QStringLiteral("Qtd"),
                            FloatToStr(0));
            ini.writeString(QStringLiteral("Variaveis"), QStringLiteral("SubTotal"), FloatToStr(Arredonda2(SubTotal)));
            ini.writeString(QStringLiteral("Aliquota") + digitos(it.PosAliq, 2), QStringLiteral("TotalDia"),
                            FloatToStr(a.TotalDia));
        });
    } catch (...) {
        FalhaAposImpressao(QStringLiteral("CancelaItemVendido"));
    }
}

void TVUVuECFNaoFiscal::SubtotalizaCupom(double DescontoAcrescimo, const QString&)
{
    if (Estado != estVenda && Estado != estNaoFiscal)
        throw EVUVuECFErro(QStringLiteral("O Estado da Impressora nao é \"VENDA\" Cupom não Aberto"));
    if (!(SubTotal > 0))
        throw EVUVuECFErro(QStringLiteral("Nenhum Item foi vendido ainda"));
    LimparBuffer();
    double proporcao = 0;
    if (DescontoAcrescimo != 0) {
        BufferImpressao << Justificar(QStringLiteral("SUBTOTAL   R$|") + valor(SubTotal), Colunas)
                        << Justificar((DescontoAcrescimo > 0 ? QStringLiteral("Acrescimo") : QStringLiteral("Desconto "))
                                          + QStringLiteral("  R$|") + valor(DescontoAcrescimo),
                                      Colunas);
        proporcao = std::abs(DescontoAcrescimo) / SubTotal;
    }
    BufferImpressao << LinhaExpandida(QStringLiteral("TOTAL  R$|") + valor(SubTotal + DescontoAcrescimo), true);
    ImprimirBuffer();

    GuardarCopia();
    try {
        if (proporcao != 0) {
            const double sinal = DescontoAcrescimo > 0 ? 1 : -1;
            for (auto& it : ItensCupom) {
                const double parte = sinal * proporcao * it.Qtd * it.ValorUnit;
                it.BaseICMS = Arredonda2(it.BaseICMS + parte);
                auto& a = TabelaAliquotas[size_t(it.PosAliq)];
                a.TotalDia = Arredonda2(a.TotalDia + parte);
            }
            ItensGravados = -1;
        }
        SubTotal = Arredonda2(SubTotal + DescontoAcrescimo);
        Estado = estPagamento;
        TotalPago = 0;
        SalvarEstado();
    } catch (...) {
        FalhaAposImpressao(QStringLiteral("SubtotalizaCupom"));
    }
}

void TVUVuECFNaoFiscal::EfetuaPagamento(const QString& CodFormaPagto, double Valor, const QString& Observacao, bool,
                                        int)
{
    if (Estado != estPagamento)
        throw EVUVuECFErro(QStringLiteral("O Estado da Impressora nao é \"PAGAMENTO\""));
    if (!(SubTotal > TotalPago))
        throw EVUVuECFErro(QStringLiteral("Total pago já foi atingido Cupom deve ser encerrado"));
    const int posicao = PosicaoFormaPagamento(CodFormaPagto);
    if (posicao < 0)
        throw EVUVuECFErro(QStringLiteral("Forma de Pagamento ") + CodFormaPagto + QStringLiteral(" Inválida"));
    LimparBuffer();
    BufferImpressao << Justificar(TabelaFormasPagamento[size_t(posicao)].Descricao + u'|' + valor(Valor), Colunas);
    for (int i = 0; i < Observacao.size(); i += Colunas)
        BufferImpressao << Observacao.mid(i, Colunas);
    const double novoTotal = Arredonda2(Valor + TotalPago);
    double troco = 0;
    if (!(SubTotal > novoTotal)) {
        if (!PagamentosCupom.empty())
            BufferImpressao << Justificar(QStringLiteral("SOMA  R$|") + valor(novoTotal), Colunas);
        if (SubTotal < novoTotal) {
            troco = Arredonda2(Valor + TotalPago - SubTotal);
            BufferImpressao << LinhaExpandida(QStringLiteral("TROCO  R$|") + valor(troco), true);
        }
    }
    ImprimirBuffer();

    GuardarCopia();
    try {
        TotalPago = novoTotal;
        auto& f = TabelaFormasPagamento[size_t(posicao)];
        f.TotalDia = Arredonda2(f.TotalDia + Valor);
        PagamentosCupom.push_back({Valor, posicao});
        if (troco > 0) {
            auto& primeira = TabelaFormasPagamento[0];
            primeira.TotalDia = Arredonda2(primeira.TotalDia - troco);
            PagamentosCupom.push_back({-troco, 0});
        }
        SalvarEstado();
    } catch (...) {
        FalhaAposImpressao(QStringLiteral("EfetuaPagamento"));
    }
}

void TVUVuECFNaoFiscal::FechaCupom(const QString& Observacao, int)
{
    if (Estado != estPagamento)
        throw EVUVuECFErro(QStringLiteral("O Estado da Impressora nao é \"PAGAMENTO\"Não houve SubTotal"));
    if (SubTotal > TotalPago)
        throw EVUVuECFErro(QStringLiteral("Total Pago é inferior ao Total do Cupom"));
    LimparBuffer();
    QString obs = Observacao;
    obs.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    obs.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    BufferImpressao << obs;
    AdicionarRodape();
    ImprimirBuffer();

    const TVUVuECFEstado estado = Estado;
    const double subTotal = SubTotal, totalPago = TotalPago;
    Consumidor().SetEnviado(true);
    Estado = estLivre;
    TotalPago = 0;
    try {
        SalvarEstado();
    } catch (...) {
        // The coupon is on paper but not in the memory: the caller has to know, to cancel it.
        const std::exception_ptr erro = std::current_exception();
        Estado = estado;
        SubTotal = subTotal;
        TotalPago = totalPago;
        QString texto;
        try {
            std::rethrow_exception(erro);
        } catch (const EVUVuECFErro& e) {
            texto = e.Mensagem();
        } catch (...) {
        }
        GravaLog(QStringLiteral("   FechaCupom: impresso, mas a memória não foi gravada (") + texto + u')');
        throw EVUVuECFErro(QStringLiteral("FechaCupom: o documento foi impresso mas a memória da impressora ")
                           + ModeloStr + QStringLiteral(" não foi gravada (") + texto
                           + QStringLiteral("). Cancele o documento."));
    }
}

void TVUVuECFNaoFiscal::CancelaCupom(int)
{
    if (ItensCupom.empty() && ComprovantesCupom.empty() && Estado != estVenda && Estado != estNaoFiscal)
        throw EVUVuECFErro(QStringLiteral("Último Documento não é Cupom"));
    LimparBuffer();
    BufferImpressao << LinhaExpandida(QStringLiteral("*** CUPOM CANCELADO ***"), false);
    GuardarCopia();
    try {
        switch (Estado) {
        case estVenda:
            BufferImpressao.insert(0, LinhaExpandida(QStringLiteral("TOTAL  R$|") + valor(SubTotal), true));
            AdicionarRodape();
            break;
        case estPagamento:
        case estNaoFiscal:
            AdicionarRodape();
            break;
        default: {
            ++NumCupom;
            InserirCabecalho(BufferImpressao);
            BufferImpressao << Justificar(QStringLiteral("COO do Cupom Cancelado:|") + digitos(NumCupom - 1, 6), Colunas)
                            << Justificar(QStringLiteral("Valor da Operacao  R$:|") + valor(SubTotal), Colunas)
                            << QString() << QStringLiteral("Nome do Consumidor:") << QString()
                            << QStringLiteral("Telefone do Cosumidor:") << QString();
            AdicionarRodape();
            break;
        }
        }
        ++CuponsCancelados;
        CuponsCanceladosTotal = Arredonda2(CuponsCanceladosTotal + Arredonda2(SubTotal));
        for (const auto& it : ItensCupom) {
            auto& a = TabelaAliquotas[size_t(it.PosAliq)];
            a.TotalDia = Arredonda2(a.TotalDia - it.BaseICMS);
        }
        for (const auto& p : PagamentosCupom) {
            auto& f = TabelaFormasPagamento[size_t(p.PosFPG)];
            f.TotalDia = Arredonda2(f.TotalDia - p.ValorPago);
        }
        for (const auto& c : ComprovantesCupom) {
            auto& cnf = TabelaComprovantes[size_t(c.PosCNF)];
            cnf.TotalDia = Arredonda2(cnf.TotalDia - c.Valor);
        }
        EsvaziarCupom();
        Estado = estLivre;
        SubTotal = 0;
        GravarBufferEmArquivo();
        SalvarEstado();
        ImprimirBuffer();
    } catch (...) {
        try {
            LimparBuffer();
        } catch (...) {
        }
        RestaurarCopia();
        throw;
    }
}

void TVUVuECFNaoFiscal::AbreNaoFiscal(const QString& CPF_CNPJ, const QString& Nome, const QString& Endereco)
{
    if (!TestaPodeAbrirCupom())
        return;
    LimparBuffer();
    const QString documento = CPF_CNPJ.trimmed();
    if (!documento.isEmpty()) {
        BufferImpressao << QString(Colunas, u'-')
                        << PadDireita(QStringLiteral("CPF/CNPJ Consumidor: ") + documento, Colunas);
        if (!Nome.isEmpty())
            BufferImpressao << PadDireita(QStringLiteral("Nome: ") + Nome, Colunas);
        if (!Endereco.isEmpty())
            BufferImpressao << PadDireita(QStringLiteral("Endereco: ") + Endereco, Colunas);
        BufferImpressao << QString(Colunas, u'-');
    }
    GuardarCopia();
    EsvaziarCupom();
    TotalPago = 0;
    SubTotal = 0;
    Estado = estNaoFiscal;
    try {
        IniciarDocumento(false);
    } catch (...) {
        RestaurarCopia();
        throw;
    }
}

void TVUVuECFNaoFiscal::RegistraItemNaoFiscal(const QString& CodCNF, double Valor, const QString& Obs)
{
    if (Estado != estNaoFiscal)
        throw EVUVuECFErro(QStringLiteral("Comprovante Não Fiscal não foi aberto"));
    if (!(Valor > 0))
        throw EVUVuECFErro(QStringLiteral("Erro. Parâmetros inválidos."));
    const int posicao = PosicaoComprovante(CodCNF);
    if (posicao < 0)
        throw EVUVuECFErro(QStringLiteral("Comprovante Não Fiscal ") + CodCNF + QStringLiteral(" Inválido"));
    LimparBuffer();
    BufferImpressao << Justificar(digitos(int(ComprovantesCupom.size()) + 1, 3) + u'|'
                                      + TabelaComprovantes[size_t(posicao)].Descricao + u'|' + valor(Valor),
                                  Colunas);
    for (int i = 0; i < Obs.size(); i += Colunas)
        BufferImpressao << Obs.mid(i, Colunas);
    ImprimirBuffer();

    GuardarCopia();
    try {
        SubTotal = Arredonda2(SubTotal + Valor);
        auto& c = TabelaComprovantes[size_t(posicao)];
        c.TotalDia = Arredonda2(c.TotalDia + Valor);
        ComprovantesCupom.push_back({Valor, posicao});
        SalvarEstado();
    } catch (...) {
        FalhaAposImpressao(QStringLiteral("RegistraItemNaoFiscal"));
    }
}

} // namespace tavoren
