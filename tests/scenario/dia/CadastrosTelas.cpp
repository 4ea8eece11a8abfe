// Registers the day and the weeks type on their screens instead of SQL, shared by every week: the invoice numbering
// of a layout, the representatives' commission rates per product category and the transfer taxation of a pair of
// companies.
#include "DiaDistribuidora.h"
#include "OperadorDia.h"
#include "TelasDia.h"

#include "crm/commissions/UnFormCRCE.h"
#include "fiscalbooks/taxrules/UnTribEmpTransf.h"
#include "invoicing/billing/UnFormEL.h"

namespace tavoren::cenario {

namespace {

// The office's administrator at the register for the step, whoever was logged in before (a workstation's operator
// may lack the register's rights); that login back afterwards.
class TNoEscritorio {
public:
    TNoEscritorio() : m_login(Sessao().Login), m_usuario(Sessao().Usuario), m_numero(Sessao().Numero) { NoEscritorio(); }
    ~TNoEscritorio()
    {
        Sessao().Login = m_login;
        Sessao().Usuario = m_usuario;
        Sessao().Numero = m_numero;
    }

private:
    QString m_login;
    int m_usuario;
    qint64 m_numero;
};

} // namespace

// "Sequencia de notas fiscais" (TFormEL, "formel"): "Novo", the layout, the last number used and the series, each
// operation that prints with the layout typed in the entry line ("Vende Para CPF" N, Enter), "Gravar" (the number
// through the numbering function, the operations in the same transaction).
void TDiaDistribuidora::numeracaoNotas(int layout, int numero, const QString& serie, const QList<int>& operacoes)
{
    TNoEscritorio escritorio;
    TOperadorDia operador;
    auto f = Tela<TFormEL>("formel");
    Clicar(f.get(), "tbNovo");
    if (f->QueryEL.State() != TDataSetState::dsInsert)
        throw std::runtime_error(QStringLiteral("sequência do layout %1: \"Novo\" não abriu: %2")
                                     .arg(layout)
                                     .arg(operador.mensagens.join(QStringLiteral(" / ")))
                                     .toStdString());
    Digitar(f.get(), "DBEditLayout", QString::number(layout));
    f->DBEditNumero->setFocus();
    Digitar(f.get(), "DBEditNumero", QString::number(numero));
    Digitar(f.get(), "DBEditSerie", serie);
    for (int operacao : operacoes) {
        Digitar(f.get(), "EditCodOPNF", QString::number(operacao));
        f->EditVCPF->setFocus(); // leaving the code
        Digitar(f.get(), "EditVCPF", QStringLiteral("N"));
        QTest::keyClick(f->EditVCPF, Qt::Key_Return);
    }
    Gravar(f.get(), f->QueryEL, operador, QStringLiteral("sequência do layout %1").arg(layout));
    const QString gravada = valor(QStringLiteral("select elnfnum || '/' || elnfserie from el where elempparcod = 1 and "
                                                 "ellaycod = :0"),
                                  layout);
    if (gravada != QStringLiteral("%1/%2").arg(numero).arg(serie))
        throw std::runtime_error(QStringLiteral("sequência do layout %1 gravada como \"%2\": %3")
                                     .arg(layout)
                                     .arg(gravada, operador.mensagens.join(QStringLiteral(" / ")))
                                     .toStdString());
}

// "Manutenção de Comissões" (TFormCRCE, "formcrce"): the representative category shown, "Alterar", each product
// category typed with the company, the rate and its limits (0 to the rate), the entry kept, "Gravar" (the rates the
// orders save derived from them).
void TDiaDistribuidora::comissoesProdutos(int categoriaRepresentante, const QList<int>& categoriasProduto, double taxa)
{
    TNoEscritorio escritorio;
    TOperadorDia operador;
    auto f = Tela<TFormCRCE>("formcrce");
    f->MostrarCategoria(categoriaRepresentante);
    Clicar(f.get(), "tbAlterar");
    const QString texto = QString::number(taxa, 'f', 2).replace(u'.', u',');
    for (int ce : categoriasProduto) {
        Digitar(f.get(), "EditCE", QString::number(ce));
        Digitar(f.get(), "EditEmpresa", QStringLiteral("1"));
        f->EditEmpresaExit();
        Digitar(f.get(), "EditPercCom", texto);
        Digitar(f.get(), "EditPercMin", QStringLiteral("0"));
        Digitar(f.get(), "EditPercMax", texto);
        f->GravarEntrada();
    }
    if (!f->tbGravarClick())
        throw std::runtime_error(QStringLiteral("comissões da categoria %1 não gravadas: %2")
                                     .arg(categoriaRepresentante)
                                     .arg(operador.mensagens.join(QStringLiteral(" / ")))
                                     .toStdString());
}

// "Tributação de Transferência entre Filiais" (TFormTribEmpTransf, "formtribtransf"): the origin company chosen in
// the upper grid, the destination's row in the lower one given its main operation; the posted row is written.
void TDiaDistribuidora::tributacaoTransferencia(int origem, int destino, int operacao)
{
    TNoEscritorio escritorio;
    TOperadorDia operador;
    auto f = Tela<TFormTribEmpTransf>("formtribtransf");
    if (!f->QEmp.Locate(QStringLiteral("parcod"), origem) ||
        !f->QTribTransf.Locate(QStringLiteral("dest_parcod"), destino))
        throw std::runtime_error(QStringLiteral("tributação de transferência: o par %1 -> %2 não está na tela")
                                     .arg(origem)
                                     .arg(destino)
                                     .toStdString());
    f->QTribTransf.Edit();
    f->QTribTransf.FieldByName(QStringLiteral("princ_opnfcod")).SetValue(operacao);
    f->QTribTransf.Post();
}

} // namespace tavoren::cenario
