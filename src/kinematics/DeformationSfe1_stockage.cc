// Saved strain state of one SFE integration point: the general state plus the metric of
// the mid-surface at 0, t and t+dt.

#include <iostream>
#include <string>

#include "enums/Enum_type_stocke_deformation.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "kinematics/DeformationSfe1.h"
#include "kinematics/Met_Sfe1.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// Both update methods go through this check, because the facet record they read exists only on
// Met_Sfe1 and not on the general metric type. The operation name serves only to tell in the
// message which caller was refused.
const Met_Sfe1& Metrique_sfe_sauve(const Met_abstraite& metrique, const char* operation)
{
  // The pointer form of the cast gives null for another metric type, so the test below can print
  // its own message instead of an exception being thrown.
  const Met_Sfe1* m = dynamic_cast<const Met_Sfe1*>(&metrique);
  KV_VERIF(m != nullptr, "\n erreur, la metrique doit etre de type Met_Sfe1 "
                             << "\n DeformationSfe1::SaveDefResulSfe1::" << operation << "(..\n");
  return *m;
}

// One time of the mid-surface from the metric's facet record; a quantity the metric does
// not hold stops.
void Prend_facette(Deformation::Stmet& m, const BaseB* giB, const BaseH* giH, const TenseurBB* gijBB,
                   const TenseurHH* gijHH, const double* jacobien, const char* operation)
{
  // All five pointers are tested before the first transfer, since each is dereferenced below and m
  // must not end up with the bases of one state and the Jacobian of another.
  KV_VERIF(giB != nullptr && giH != nullptr && gijBB != nullptr && gijHH != nullptr && jacobien != nullptr,
           "\n erreur, la metrique SFE ne contient pas les bases et metriques de la facette necessaires"
               << "\n DeformationSfe1::SaveDefResulSfe1::" << operation << "(..\n");
  m.Prend_bases(*giB, *giH);
  m.Prend_metriques(*gijBB, *gijHH);
  m.Prend_jacobien(*jacobien);
}

// The refusal of the default constructor, before anything of the record is built.
[[noreturn]] const Met_abstraite& Constructeur_refuse_sauve()
{
  // The declared return type lets the call stand as the argument of the base constructor.
  // Arguments are evaluated first, so the message and the stop come before any base or member is
  // built. Sortie must not return here, as the function is marked noreturn and has no value to
  // give.
  std::cout << "\n **** erreur d'utilisation de constructeur "
            << "\n DeformationSfe1::SaveDefResulSfe1::SaveDefResulSfe1()";
  Sortie(1);
}

}  // namespace

DeformationSfe1::SaveDefResulSfe1::SaveDefResulSfe1() : Deformation::SaveDefResul(Constructeur_refuse_sauve()) {}

DeformationSfe1::SaveDefResulSfe1::SaveDefResulSfe1(const Met_abstraite& metrique)
  : Deformation::SaveDefResul(metrique), meti_a_00(metrique.Dim_base(), metrique.Nbvec_base()),
    meti_a_t(metrique.Dim_base(), metrique.Nbvec_base()), meti_a_tdt(metrique.Dim_base(), metrique.Nbvec_base())
{
  // Set in the body, after the base part is built, so that the record carries the SFE kind
  // whatever the base constructor put there. The assignment operator relies on this kind to accept
  // its source.
  type_stocke = SAVEDEFRESUL_SFE1;
}

DeformationSfe1::SaveDefResulSfe1::SaveDefResulSfe1(const SaveDefResulSfe1& a)
  : Deformation::SaveDefResul(a), meti_a_00(a.meti_a_00), meti_a_t(a.meti_a_t), meti_a_tdt(a.meti_a_tdt)
{
  type_stocke = SAVEDEFRESUL_SFE1;
}

DeformationSfe1::SaveDefResulSfe1::~SaveDefResulSfe1() = default;

DeformationSfe1::SaveDefResulSfe1& DeformationSfe1::SaveDefResulSfe1::operator=(
    const Deformation::SaveDefResul& a)
{
  // This test has to come before the static_cast below: the cast checks nothing itself, and equal
  // kinds are what allow a to be read as an SFE record.
  if (a.Type_stocke() != type_stocke)
  {
    std::cout << "\nErreur en affectation etre un stockage " << Nom_type_stockage_def(type_stocke) << " et "
              << Nom_type_stockage_def(a.Type_stocke()) << "\n  DeformationSfe1::SaveDefResulSfe1::operator=  "
              << std::endl;
    Sortie(1);
  }
  if (this == &a) return *this;
  Deformation::SaveDefResul::operator=(a);
  const SaveDefResulSfe1& b = static_cast<const SaveDefResulSfe1&>(a);
  meti_a_00 = b.meti_a_00;
  meti_a_t = b.meti_a_t;
  meti_a_tdt = b.meti_a_tdt;
  return *this;
}

DeformationSfe1::SaveDefResulSfe1& DeformationSfe1::SaveDefResulSfe1::operator=(const SaveDefResulSfe1& a)
{
  // Goes through the general form, so that there is a single list of members to keep up to date
  // when one is added.
  return operator=(static_cast<const Deformation::SaveDefResul&>(a));
}

void DeformationSfe1::SaveDefResulSfe1::Affiche() const
{
  Deformation::SaveDefResul::Affiche();
  std::cout << "\n meti_a_00: ";
  meti_a_00.Affiche();
  std::cout << " meti_a_t: ";
  meti_a_t.Affiche();
  std::cout << " meti_a_tdt ";
  meti_a_tdt.Affiche();
  std::cout << " ";
}

void DeformationSfe1::SaveDefResulSfe1::Affiche(std::ostream& sort) const
{
  Deformation::SaveDefResul::Affiche(sort);
  sort << "\n meti_a_00: " << meti_a_00 << " meti_a_t " << meti_a_t << " meti_a_tdt " << meti_a_tdt << " ";
}

void DeformationSfe1::SaveDefResulSfe1::Ecriture_base_info(std::ostream& sort, int cas) const
{
  Deformation::SaveDefResul::Ecriture_base_info(sort, cas);
  switch (cas)
  {
    case 1:
      // The reader takes the header and the two labels as words, so each must stay free of blanks
      // and be followed by one. The metric at t+dt is not written.
      sort << " SaveDefResulSfe1: " << " meti_a_00: " << meti_a_00 << " meti_a_t: " << meti_a_t << " ";
      break;
    case 2: break;
    default:
      std::cout << "\n cas non considere !!: cas= " << cas
                << "\n   DeformationSfe1::SaveDefResulSfe1::Ecriture_base_info(...";
      Sortie(1);
  }
}

void DeformationSfe1::SaveDefResulSfe1::Lecture_base_info(std::istream& ent, int cas)
{
  Deformation::SaveDefResul::Lecture_base_info(ent, cas);
  switch (cas)
  {
    case 1:
    {
      std::string nom;
      ent >> nom;
      if (nom != "SaveDefResulSfe1:")
      {
        std::cout << "\n erreur de lecture d'entete de SaveDefResulSfe1, nom lue: " << nom
                  << "\n DeformationSfe1::SaveDefResulSfe1::Lecture_base_info (...";
        Sortie(1);
      }
      // The two labels are read into nom and dropped without comparison: only the order tells
      // which metric is which, so it must match the writing order. The metric at t+dt keeps its
      // former value here; TversTdt copies the restored one into it.
      ent >> nom >> meti_a_00 >> nom >> meti_a_t;
      // a truncated or damaged record must not leave values half read
      KV_VERIF(!ent.fail(), "\n erreur de lecture des metriques de la facette de SaveDefResulSfe1"
                                << "\n DeformationSfe1::SaveDefResulSfe1::Lecture_base_info (...");
      break;
    }
    case 2: break;
    default:
      std::cout << "\n cas non considere !!: cas= " << cas
                << "\n   DeformationSfe1::SaveDefResulSfe1::Lecture_base_info (...";
      Sortie(1);
  }
}

void DeformationSfe1::SaveDefResulSfe1::TdtversT()
{
  // The general state and the mid-surface are committed together, so that both describe the same
  // instant.
  Deformation::SaveDefResul::TdtversT();
  meti_a_t = meti_a_tdt;
}

void DeformationSfe1::SaveDefResulSfe1::TversTdt()
{
  Deformation::SaveDefResul::TversTdt();
  // The values at t are only read, so a step can be rolled back several times with the same
  // result.
  meti_a_tdt = meti_a_t;
}

void DeformationSfe1::SaveDefResulSfe1::MiseAJourGrandeurs_a_0(const Met_abstraite& metrique)
{
  // Checked before the base update, so that a metric of the wrong type stops before the general
  // state is changed.
  const Met_Sfe1& met = Metrique_sfe_sauve(metrique, "MiseAJourGrandeurs_a_0");
  Deformation::SaveDefResul::MiseAJourGrandeurs_a_0(metrique);
  const Met_abstraite::Expli_t_tdt& ex = met.Conteneur_Expli_tdtFac();
  Prend_facette(meti_a_00, ex.giB_0, ex.giH_0, ex.gijBB_0, ex.gijHH_0, ex.jacobien_0, "MiseAJourGrandeurs_a_0");
}

void DeformationSfe1::SaveDefResulSfe1::MiseAJourGrandeurs_a_tdt(const Met_abstraite& metrique,
                                                                 const TenseurBB& DepsBB)
{
  const Met_Sfe1& met = Metrique_sfe_sauve(metrique, "MiseAJourGrandeurs_a_tdt");
  // The strain rate goes to the general state alone; the mid-surface has no rate of its own.
  Deformation::SaveDefResul::MiseAJourGrandeurs_a_tdt(metrique, DepsBB);
  const Met_abstraite::Expli_t_tdt& ex = met.Conteneur_Expli_tdtFac();
  Prend_facette(meti_a_tdt, ex.giB_tdt, ex.giH_tdt, ex.gijBB_tdt, ex.gijHH_tdt, ex.jacobien_tdt,
                "MiseAJourGrandeurs_a_tdt");
  // Unlike the five facet quantities, the gradients are optional: a null pointer is accepted, and
  // the value then kept may come from an earlier update.
  if (ex.gradVmoyBB_tdt != nullptr) meti_a_tdt.Prend_gradVmoy(*ex.gradVmoyBB_tdt);
  if (ex.gradVBB_tdt != nullptr) meti_a_tdt.Prend_gradV(*ex.gradVBB_tdt);
}
