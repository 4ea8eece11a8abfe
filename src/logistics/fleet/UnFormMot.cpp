#include "UnFormMot.h"

#include "DBGrid.h"
#include "EventosConsulta.h"
#include "RelacaoParceiros.h"
#include "UnModeloPrivAcaoUsuario.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace tavoren {

namespace {

void escolher(QGroupBox* grupo, int indice)
{
    if (auto* b = grupo->findChild<QRadioButton*>(grupo->objectName() + QLatin1Char('_') + QString::number(indice)))
        b->setChecked(true);
}

} // namespace

TFormMot::TFormMot(QWidget* parent)
    : TFormCadastroParceiro(
          {.Tabela = QStringLiteral("mot"),
           .Chave = QStringLiteral("motparcod"),
           .Declaracao = &DeclaracaoFormMot(),
           .Classe = QStringLiteral("TFormMot"),
           .Substantivo = QStringLiteral("o Motorista"),
           .SQLBusca = QStringLiteral("select motparcod,pardes as Descrição,parcnpjcpf as CPF from par join mot on "
                                      "motparcod = parcod where pardes like :0 order by pardes"),
           .SQLListagem = QStringLiteral("select parcod,pardes as Descrição from par join mot on parcod = motparcod "
                                         "order by pardes"),
           .TituloListagem = QStringLiteral("Motoristas"),
           .Ajuda = 58},
          parent),
      DsRelacao(&QueryRelacao, /*autoEdit*/ false)
{
    QueryRelacao.Name = QStringLiteral("QueryRelacao");
    Montar({{"relacao", &DsRelacao}});
    DBGridRelacao->SetReadOnly(true);
    escolher(RGSituacao, 0);
    escolher(RGFiltroSituacao, 0);
    Parceiro.SemNomeFantasia = true;
    Parceiro.SituacaoEscolhida = [this] { return RGSituacao->property("ItemIndex").toInt(); };
    AoMudarEstado(false);
}

void TFormMot::AoNovoPapel(TDataSet&)
{
    escolher(RGSituacao, 0);
}

void TFormMot::AoCarregar(int)
{
    AoMudarEstado(QueryPapel.IsEditing());
    const bool inativo = QueryPar.Active() && !QueryPar.IsEmpty() && QueryPar[u"parsit"].AsString() == QLatin1String("I");
    escolher(RGSituacao, inativo ? 1 : 0);
}

void TFormMot::AoMudarEstado(bool Editando)
{
    // Only a user with the right lifts the automatic block; nobody else ever reaches the box.
    DBCheckBloqueio->setEnabled(Editando && ModeloPrivAcaoUsuario::DesbloquearMotEfetPendente());
}

QList<TGuardaExclusao> TFormMot::GuardasExclusao(int Codigo)
{
    return {{QStringLiteral("select nfmotparcod from nf where nfmotparcod = :0 limit 1"),
             QStringLiteral("Exclusão Rejeitada. Motorista está sendo usado em Notas Fiscais!"), Codigo}};
}

void TFormMot::bbSelecionarClick()
{
    QString sql = QStringLiteral("select motparcod,pardes,parcnpjcpf,parcel,motcrcod,crdes,motcnhcat from mot join par "
                                 "on motparcod=parcod ");
    const int situacao = RGFiltroSituacao->property("ItemIndex").toInt();
    if (situacao == 1)
        sql += QStringLiteral(" and parsit = 'A' ");
    else if (situacao == 2)
        sql += QStringLiteral(" and parsit = 'I' ");
    sql += QStringLiteral("join cr on crcod = motcrcod ");
    QVariantList parametros;
    if (const QString categoria = EditFiltroCR->text().trimmed(); !categoria.isEmpty()) {
        sql += QStringLiteral(" and crcod = :0 ");
        parametros << categoria.toInt();
    }
    sql += QStringLiteral("order by motparcod ");
    QueryRelacao.Close();
    QueryRelacao.SetSQL(sql);
    QueryRelacao.SetParams(parametros);
    AbrirDataSet(QueryRelacao);
    PanelTotal->setText(QStringLiteral("Qtde Total: ") + QString::number(QueryRelacao.RecordCount()));
}

void TFormMot::bbExportarClick()
{
    ExportarRelacaoParceiros(QueryRelacao, QStringLiteral("Relacao_de_Motoristas "));
}

void TFormMot::bbImprimirClick()
{
    ImprimirRelacaoParceiros(QueryRelacao);
}

} // namespace tavoren
