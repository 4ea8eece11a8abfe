#include "VerificacoesDataSet.h"

#include "ControlesDados.h"
#include "EventosFormulario.h"
#include "EventosMensagem.h"
#include "framework/data/CamposObrigatorios.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace tavoren {

namespace {

TDataSet& DataSetDe(TDataSource& ds)
{
    if (!ds.DataSet())
        throw EDatabaseError(QStringLiteral("Missing DataSet property"));
    return *ds.DataSet();
}

QString TextoValor(const QVariant& v)
{
    if (VarianteVazia(v))
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatToStr(v.toDouble());
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        return d.time() == QTime(0, 0) ? d.toString(QStringLiteral("dd/MM/yyyy"))
                                       : d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    default:
        return v.toString();
    }
}

bool PerguntarExclusao(const QString& NomeRegistro, const QString& OQue)
{
    return MostrarMensagem(QStringLiteral("tem certeza que deseja excluir ") + OQue + QStringLiteral("\r\n\"") +
                               NomeRegistro + QStringLiteral("\"?"),
                           tmConfirmaExclusao) == mrYes;
}

} // namespace

void ValidarCamposObrigatorios(TDataSource& DataSource)
{
    ValidarCamposObrigatorios(DataSetDe(DataSource));
}

std::unique_ptr<TQuery> CriarQueryAberta(const QString& SQL, const QVariant& Parametros)
{
    auto q = std::make_unique<TQuery>(SQL);
    q->SetDatabase(&TControleTransacao::ObterDatabase());
    q->SetParams(Parametros);
    AbrirDataSet(*q);
    return q;
}

void AplicarDetalheChaveMestre(TDataSet& DataSet, const TField& ChaveMestre, TField& ChaveDetalhe)
{
    if (!DataSet.UpdatesPending())
        return;
    const QVariant mestre = ChaveMestre.Value();
    {
        // Rows a filter hides are written too: they must not reach the table with no master.
        TControlesDesligados controles(DataSet);
        TFiltroDesligado semFiltro(DataSet);
        for (DataSet.First(); !DataSet.Eof(); DataSet.Next())
            if (ChaveDetalhe.AsLargeInt() <= 0) {
                DataSet.Edit();
                ChaveDetalhe.SetValue(mestre);
                DataSet.Post();
            }
    }
    DataSet.ApplyUpdates();
}

void AplicarAtualizacoesTransacao(TDataSource& DataSource)
{
    AplicarAtualizacoesTransacao(DataSetDe(DataSource));
}

void AplicarAtualizacoesTransacao(TDataSet& ds)
{
    TDatabase& db = dbkuo();
    db.StartTransaction(); // refuses to run inside someone else's transaction: that one is not ours to end
    try {
        ds.ApplyUpdates();
        db.Commit();
    } catch (...) {
        db.Rollback();
        throw;
    }
    ds.CommitUpdates();
}

void AplicarAtualizacoesPendentes(TDataSource& DataSource, bool Disparar)
{
    AplicarAtualizacoesPendentes(DataSetDe(DataSource), Disparar);
}

void AplicarAtualizacoesPendentes(TDataSet& ds, bool Disparar)
{
    if (ds.UpdatesPending()) {
        try {
            AplicarAtualizacoesTransacao(ds);
        } catch (...) {
            // Run after a post: the refused record goes back to the clerk as typed, a new one still new.
            ds.RetomarEdicao();
            throw;
        }
    }
    if (Disparar && ds.AfterScroll)
        ds.AfterScroll(ds);
}

bool ExcluirRegistroSQL(TDataSource& DataSource, const QString& SQLExclusao, const QVariant& Parametros)
{
    TDataSet& ds = DataSetDe(DataSource);
    if (ds.IsEmpty())
        return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir?"), tmConfirmaExclusao) != mrYes)
        return false;
    TDatabase& db = dbkuo();
    if (db.InTransaction())
        return false; // someone else's transaction: never ours to commit or roll back
    try {
        db.StartTransaction();
        ExecutarComando(SQLExclusao, Parametros);
        db.Commit();
    } catch (const std::exception&) {
        db.Rollback();
        return false;
    }
    try {
        ds.CommitUpdates();
        ds.Close();
        ds.Open();
    } catch (const std::exception&) {
        // the deletion is committed; the list is refreshed on its next opening
    }
    return true;
}

bool ConfirmarExcluirRegistro(TDataSource& DataSource, const QString& NomeRegistro, const QString& OQue)
{
    return ConfirmarExcluirRegistro(DataSetDe(DataSource), NomeRegistro, OQue);
}

bool ConfirmarExcluirRegistro(TDataSet& DataSet, const QString& NomeRegistro, const QString& OQue)
{
    if (!PerguntarExclusao(NomeRegistro, OQue))
        return false;
    DataSet.Delete();
    return true;
}

bool ExcluirComConfirmacao(TDataSource& DataSource, const QString& NomeRegistro, const QString& OQue)
{
    TDataSet& ds = DataSetDe(DataSource);
    if (!PerguntarExclusao(NomeRegistro, OQue))
        return false;
    try {
        ds.Delete();
        return true;
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
}

bool ExclusaoRecusada(const QList<TGuardaExclusao>& Guardas, int Tipo, bool Todas)
{
    bool recusada = false;
    for (const TGuardaExclusao& g : Guardas) {
        if (!ExisteRegistro(g.SQL, g.Parametros))
            continue;
        MostrarMensagem(g.Mensagem, Tipo);
        recusada = true;
        if (!Todas)
            break;
    }
    return recusada;
}

bool ValidarCodigoExistente(QWidget* ControleAtivo, const TSQLConsultaCodigo& SQLConsulta)
{
    auto* edit = qobject_cast<TDBEdit*>(ControleAtivo);
    if (!edit || !SQLConsulta)
        return true;
    const QString sql = SQLConsulta(1);
    if (sql.isEmpty() || edit->text().isEmpty())
        return true;
    if (ExisteRegistro(sql, edit->text()))
        return true;
    const QString nome = edit->Field() ? edit->Field()->DisplayName() : edit->objectName();
    throw std::runtime_error(QStringLiteral("Código \"%1\" inexistente!").arg(nome).toStdString());
}

void PreencherControlesConsulta(const QString& SQL, const QVariant& Parametros, const QList<QWidget*>& Controles)
{
    bool vazio = false;
    if (Parametros.typeId() == QMetaType::QVariantList) {
        for (const QVariant& p : Parametros.toList())
            vazio = vazio || VarianteVazia(p);
    } else {
        vazio = VarianteVazia(Parametros);
    }
    if (vazio) {
        for (QWidget* w : Controles)
            DefinirTextoControle(w, QString());
        return;
    }
    const QVariant linha = AbrirConsultaValor(SQL, Parametros);
    if (linha.typeId() == QMetaType::QVariantList) {
        const QVariantList colunas = linha.toList();
        for (qsizetype i = 0; i < colunas.size() && i < Controles.size(); ++i)
            DefinirTextoControle(Controles.at(i), TextoValor(colunas.at(i)));
    } else if (!Controles.isEmpty()) {
        DefinirTextoControle(Controles.first(), TextoValor(linha));
    }
}

void MostrarExcecaoDataSet(const TExcecaoDataSet& E, QTabWidget* Paginas)
{
    if (TField* f = E.Campo()) {
        if (Paginas && f->Tag() >= 0 && f->Tag() <= Paginas->count() - 1)
            Paginas->setCurrentIndex(f->Tag());
        f->FocusControl();
    }
    MostrarMensagem(E.message(), tmAdvertencia);
}

void MostrarExcecaoLimparCampo(const TExcecaoDataSet& E, TField& Campo)
{
    if (Campo.DataSet().IsEditing())
        Campo.Clear();
    if (TField* f = E.Campo())
        f->FocusControl();
    MostrarMensagem(E.message(), tmAdvertencia);
}

} // namespace tavoren
