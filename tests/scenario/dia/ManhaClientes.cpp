#include "DadosDia.h"
#include "DiaDistribuidora.h"

#include "OperadorDia.h"
#include "TelasDia.h"
#include "framework/widgets/ControlesDados.h"
#include "registers/TelasCadastros.h"
#include "registers/clients/UnFormCli.h"
#include "sales/datamodule/UnDMVen.h"
#include "sales/registers/UnCadastrosVen.h"

#include <QHash>

#include <stdexcept>

namespace tavoren::cenario {

// The day's clients on the client register, by the support login: what the register asks first (the activity
// branch, the square and route of the localities, a locality per municipality with its state's price book), then
// each client - party, delivery address, portfolio, management data, collection type and the company's price
// book - saved, and released by the credit department.
void TDiaDistribuidora::cadastrarClientes()
{
    TOperadorDia operador;
    InstalarTelasCadastros();
    InstalarCadastrosVen();
    TDMVen vendas; // the sales data module, as the program's start-up creates it

    const int ramo = CadastroVen("formra", QStringLiteral("MERCADO"), operador);
    const QString praca = QString::number(CadastroVen("formpraca", QStringLiteral("CAPITAL"), operador));
    const QString rota = QString::number(CadastroVen("formrota", QStringLiteral("ROTA 1"), operador));

    // A locality per municipality, priced in its state's book.
    const auto livroDe = [this](int municipio) { return livro(municipio == Rio ? 2 : 1); };
    QHash<int, QString> localidades;
    for (const auto& [municipio, nome] :
         {std::pair{SaoPaulo, "SAO PAULO"}, std::pair{Campinas, "CAMPINAS"}, std::pair{Rio, "RIO DE JANEIRO"}})
        localidades[municipio] = Cadastrar("formloc",
                                           {{"DBEdit2", QString::fromLatin1(nome)},
                                            {"DBEditPrac", praca},
                                            {"DBEditMun", QString::number(municipio)},
                                            {"DBEditRota", rota},
                                            {"DBEditLP", QString::number(livroDe(municipio))}},
                                           operador, QStringLiteral("localidade ") + QString::fromLatin1(nome));

    auto f = TelaDoMenu<TFormCli>("formcli");
    for (int i = 1; i <= Clientes; ++i) {
        const TCliente c = Cliente(i);
        // CNPJ: root 4 + seed + 000, branch 0001; CPF: 3 + seed + 17.
        const QString semente = QString::number(c.semente);
        const QString documento = ComDigitos(c.empresa ? QStringLiteral("4") + semente + QStringLiteral("0000001")
                                                       : QStringLiteral("3") + semente.rightJustified(6, u'0')
                                                             + QStringLiteral("17"));
        const QString nome =
            c.empresa ? QStringLiteral("MERCADO %1 LTDA").arg(i) : QStringLiteral("CONSUMIDOR %1").arg(i);
        // Companies are ICMS contributors with their state registration; an individual's delivery is exempt.
        const QString ie = !c.empresa           ? QString()
                           : c.municipio == Rio ? QStringLiteral("12345674")
                                                : QStringLiteral("244123457116");
        const QString rua = QStringLiteral("RUA %1, %2").arg(i).arg(semente);
        const QString oque = QStringLiteral("cliente ") + nome;

        Clicar(f.get(), "tbNovo");
        Digitar(f.get(), "DBEditParCNPJCPF", documento);
        Digitar(f.get(), "DBEdit5", c.empresa ? ie : QStringLiteral("55") + semente); // IE or RG
        Digitar(f.get(), "DBEditParDes", nome);
        Digitar(f.get(), "DBEditParFan", nome);
        Digitar(f.get(), "DBEditParRua", rua); // the street before the CEP: no postal-code lookup
        Digitar(f.get(), "DBEditParBai", QStringLiteral("CENTRO"));
        Digitar(f.get(), "DBEdit13", QStringLiteral("01002-000"));
        Digitar(f.get(), "DBEditParMunCod", QString::number(c.municipio));
        Digitar(f.get(), "DBEditPaisCod", QStringLiteral("1058"));
        Digitar(f.get(), "DBEditParDDDFone",
                QLatin1String(c.municipio == Rio ? "21" : c.municipio == Campinas ? "19" : "11"));
        Digitar(f.get(), "DBEditParFone", QStringLiteral("3") + semente + QStringLiteral("000"));
        Componente<TDBComboBox>(f.get(), "DBComboContrICMS")->Escolher(c.empresa ? 0 : 1);
        Digitar(f.get(), "DBEditRA", QString::number(ramo));

        // Billing at the commercial address; the delivery typed, with its state registration.
        Escolher(f.get(), "ComboRepetir", 2);
        Digitar(f.get(), "DBEditContCob", QStringLiteral("COMPRAS"));
        Digitar(f.get(), "DBEditRuaEnt", rua);
        Digitar(f.get(), "DBEditBaiEnt", QStringLiteral("CENTRO"));
        Digitar(f.get(), "DBEdit18", QStringLiteral("01002-000"));
        Digitar(f.get(), "DBEditMunCodEnt", QString::number(c.municipio));
        Digitar(f.get(), "DBEditIEEnt", c.empresa ? ie : QStringLiteral("ISENTO"));

        // The portfolio: the locality of its municipality and the representative.
        Digitar(f.get(), "DBEditLocCod", localidades.value(c.municipio));
        Digitar(f.get(), "DBEditRcaCod", QString::number(representante()));

        // Management data: the last client with little credit; 60 days of term, plan 30/60, the sale operation,
        // the bank slip, the company's book of the delivery state.
        dadosGestaoCliente(f.get(), i == Clientes ? QStringLiteral("50,00") : QStringLiteral("100000,00"),
                           livroDe(c.municipio));
        Gravar(f.get(), f->QueryCli, operador, oque);
        const int codigo = f->CodigoCliente();
        if (codigo <= 0)
            throw std::runtime_error(oque.toStdString() + " sem código");

        // A new client is blocked until the credit department releases it: on the client register's management
        // page, whose block is management data (the right to alter a client's management data, which the support
        // login holds), the block unmarked and its note replaced.
        Clicar(f.get(), "tbAlterar");
        Marcar(f.get(), "DBCheckBloq", false);
        Anotar(f.get(), "MemoBloqObs", QStringLiteral("LIBERADO PELO CREDITO"));
        Gravar(f.get(), f->QueryCli, operador, oque + QStringLiteral(" (liberação)"));
        m_clientes << codigo;
    }

    // What the register wrote, as the later steps need it: every client released, with its document, term, plan,
    // operation, representative, the bank slip first among its collection types and the book of its delivery
    // state in the company; the limits (the last client's little).
    conferir(QStringLiteral("clientes como o cadastro os gravou"),
             valor(QStringLiteral(
                       "select count(*) from cli join par on parcod = cliparcod join mun on muncod = climuncodent "
                       "where clibloq = 'N' and clipz = 60 and cli_plano_pagamento = :0 and cliopnfcod = 500 "
                       "and clircaparcod = :1 and length(parcnpjcpf) = case clicontricms when 'S' then 14 else 11 end "
                       "and exists (select 1 from clitc where clitccliparcod = cliparcod and clitctccod = :2 and "
                       "clitcseq = 1) and (select clilplpcod from clilp where clilpcliparcod = cliparcod and "
                       "clilpempparcod = 1) = case munufsigla when 'RJ' then :3 else :4 end"),
                   QVariantList{plano(2), representante(), cobranca(2), livro(2), livro(1)}),
             QString::number(Clientes));
    conferir(QStringLiteral("limites dos clientes"), valor(QStringLiteral("select sum(clilim) from cli")),
             QString::number((Clientes - 1) * 100000 + 50));
}

void TDiaDistribuidora::dadosGestaoCliente(QWidget* f, const QString& limite, int livro)
{
    Digitar(f, "DBEditLimite", limite);
    Digitar(f, "DBEditPrazo", QStringLiteral("60"));
    Digitar(f, "DBEditPlPgCod", QString::number(plano(2)));
    Digitar(f, "DBEditOpnfCod", QStringLiteral("500"));
    Digitar(f, "EditDadosTcCod", QString::number(cobranca(2)));
    Digitar(f, "EditDadosTcSeq", QStringLiteral("1"));
    Tecla(f, "EditDadosTcSeq", Qt::Key_Return);
    DigitarCelula(f, "DBGridLP", 0, "lpcod", QString::number(livro));
}

} // namespace tavoren::cenario
