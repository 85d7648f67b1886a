#include "control/ParaAlgoControle.h"

#include "frame/ParaGlob.h"

VariablesTemps& ParaAlgoControle::Variables_de_temps()
{
  static VariablesTemps tempo;
  return tempo;
}

ParaAlgoControle::ParaAlgoControle()
    : tempo_specifique_algo(), sortieEquilibreGlobal(false), sortieEtatActuelDansBI(false),
      sortieEtatActuelDansCVisu(false)
{
  VariablesTemps& tempo = Variables_de_temps();
  tempo.increment_temps = 1.;
  tempo.increment_maxi = 1.;
  tempo.increment_mini = 0.;
  tempo.temps_fin = 1.;
  tempo.precision_temps = 1e-12;
  tempo_specifique_algo.increment_temps = tempo.increment_temps;
  tempo_specifique_algo.increment_maxi = tempo.increment_maxi;
  tempo_specifique_algo.increment_mini = tempo.increment_mini;
  tempo_specifique_algo.temps_fin = tempo.temps_fin;
  tempo_specifique_algo.precision_temps = tempo.precision_temps;
  ParaGlob::Init_temps(tempo);
}

void ParaAlgoControle::Modif_Temps(double t)
{
  Variables_de_temps().temps_courant = t;
  tempo_specifique_algo.temps_courant = Variables_de_temps().temps_courant;
}

void ParaAlgoControle::Modif_temps(const double& t, const double& dt)
{
  VariablesTemps& tempo = Variables_de_temps();
  tempo.temps_courant = t;
  tempo_specifique_algo.temps_courant = tempo.temps_courant;
  tempo.increment_temps = dt;
  tempo_specifique_algo.increment_temps = tempo.increment_temps;
}
