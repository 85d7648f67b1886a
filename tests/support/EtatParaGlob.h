#ifndef ETATPARAGLOB_H
#define ETATPARAGLOB_H

// The process-wide parameters of a test (the instance of ParaGlob, the dimension, the
// axisymmetric flag, the time variables, the print level, the digits, the signal
// dispositions and the polling reader), taken at construction and put back at the end of
// the test, whatever the test raised in between (the axisymmetric flag, which nothing
// else lowers, above all).

#include <signal.h>

#include "frame/ParaGlob.h"
#include "frame/ScrutationLecture.h"

class EtatParaGlob
{
 public:
  EtatParaGlob()
  {
    instance_ = ParaGlob::param;
    dim_ = ParaGlob::Dimension();
    axi_ = ParaGlob::AxiSymetrie();
    temps_ = ParaGlob::Variables_de_temps();
    niveau_ = ParaGlob::NiveauImpression();
    chiffres_[0] = ParaGlob::NbdigdoCA();
    chiffres_[1] = ParaGlob::NbdigdoGR();
    chiffres_[2] = ParaGlob::NbdigdoEC();
    sigaction(SIGINT, nullptr, &sigint_);
    sigaction(SIGTERM, nullptr, &sigterm_);
    scrutation_ = ScrutationLecture();
  }
  ~EtatParaGlob()
  {
    // the axisymmetric flag is lowered only with the other class-wide parameters; the
    // dimension is then set again by an instance made for that alone
    ParaGlob::param = nullptr;
    ParaGlob::Reinitialise_parametres_de_classe();
    {
      const ParaGlob dimension(dim_);
    }
    ParaGlob::param = instance_;
    if (axi_)
      ParaGlob::Change_en_AxiSymetrie();
    if (temps_ != nullptr)
      ParaGlob::Init_temps(*temps_);
    if (instance_ != nullptr)
    {
      instance_->Change_niveau_impression(niveau_);
      instance_->Change_Nb_diggit_double(1, chiffres_[0]);
      instance_->Change_Nb_diggit_double(2, chiffres_[1]);
      instance_->Change_Nb_diggit_double(3, chiffres_[2]);
    }
    sigaction(SIGINT, &sigint_, nullptr);
    sigaction(SIGTERM, &sigterm_, nullptr);
    DefinirScrutationLecture(scrutation_);
  }
  EtatParaGlob(const EtatParaGlob&) = delete;
  EtatParaGlob& operator=(const EtatParaGlob&) = delete;

 private:
  ParaGlob* instance_ = nullptr;
  int dim_ = 1;
  bool axi_ = false;
  VariablesTemps* temps_ = nullptr;
  int niveau_ = 2;
  int chiffres_[3] = {17, 12, 8};
  struct sigaction sigint_;
  struct sigaction sigterm_;
  FonctionScrutation scrutation_ = nullptr;
};

#endif
