// Line search of the implicit algorithms on the meshes: the unknowns are the node
// positions, the residual that of the loads and the elements with the boundary conditions
// imposed. The search itself is Algori::Line_search_direction.

#include "algorithms/Algori.h"

#include <iostream>

#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "frame/Sortie.h"
#include "mesh/LesMaillages.h"

// Positions from the increment's start plus a multiple of the direction.
class Algori::Point_maillages : public Algori::Point_line_search
{
 public:
  // Stores references and bare pointers without taking ownership, so the object must not outlive
  // the arguments. The search functions below keep it on their stack for one call.
  Point_maillages(Algori& algo, const char* nom, LesMaillages* lesMail, Vecteur& sauve_dep, Charge* charge,
                  Vecteur& vglobex, Assemblage& assemb, Vecteur& v_travail, LesCondLim* lesCondLim,
                  LesReferences* lesRef, Vecteur& vglobin, const Nb_assemb& nb_casAssemb, int cas_combi_ddl,
                  LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD)
    : algo_(algo), nom_(nom), lesMail_(lesMail), sauve_dep_(sauve_dep), charge_(charge), vglobex_(vglobex),
      assemb_(assemb), v_travail_(v_travail), lesCondLim_(lesCondLim), lesRef_(lesRef), vglobin_(vglobin),
      nb_(nb_casAssemb), cas_combi_ddl_(cas_combi_ddl), lesCourbes1D_(lesCourbes1D), lesFonctionsnD_(lesFonctionsnD)
  {
  }

  // Must run before any Essai: it fills sauve_dep_, the displacement of the increment before the
  // correction, which the later trials start from. That displacement has to be read before
  // PlusDelta_tdt changes the positions.
  void Premier(const Vecteur& sol, Vecteur& residu) override
  {
    lesMail_->RecupDepde_tatdt(sauve_dep_, nb_);
    v_travail_ = sol;
    lesMail_->PlusDelta_tdt(v_travail_, nb_);
    Residu(residu, "\n erreur dans l'algo, du a une erreur sur le calcul du residu: arret");
  }

  void Essai(double alpha, const Vecteur& direction, Vecteur* residu) override
  {
    // Going back to the start of the increment drops the previous trial, so the factors do not add
    // up. With a saved displacement of 2, a direction of 1 and a factor of 0.5, the position ends
    // at the start plus 2.5, whatever was tried before.
    lesMail_->TversTdt();
    v_travail_ = direction;
    v_travail_ *= alpha;
    v_travail_ += sauve_dep_;
    lesMail_->PlusDelta_tdt(v_travail_, nb_);
    // A null residu moves the positions only and spares the evaluation of the loads and the
    // elements.
    if (residu != nullptr)
      Residu(*residu, "\n erreur2 dans l'algo, du a une erreur sur le calcul du residu: arret");
  }

 private:
  // As a nested class, this one may use the non-public members of Algori, such as the parameters,
  // the timer and the assembly of the internal forces.
  Algori& algo_;
  const char* nom_;  // the method, named by the failure messages
  LesMaillages* lesMail_;
  Vecteur& sauve_dep_;
  Charge* charge_;
  Vecteur& vglobex_;
  Assemblage& assemb_;
  Vecteur& v_travail_;
  LesCondLim* lesCondLim_;
  LesReferences* lesRef_;
  Vecteur& vglobin_;
  const Nb_assemb& nb_;
  int cas_combi_ddl_;
  LesCourbes1D* lesCourbes1D_;
  LesFonctions_nD* lesFonctionsnD_;

  // Stops the equilibrium timer if it is running, then leaves through Sortie. The test is needed
  // because the timer may not have been started by the caller.
  void Arret(const char* message)
  {
    std::cout << message << "\n " << nom_ << "(...";
    if (algo_.tempsCalEquilibre.Comptage_en_cours())
      algo_.tempsCalEquilibre.Arret_du_comptage();
    std::cout << std::flush;
    Sortie(1);
  }

  void Residu(Vecteur& residu, const char* message_interne)
  {
    // Both vectors are cleared first so that nothing from the previous trial remains in the sums.
    vglobex_.Zero();
    if (!charge_->ChargeSecondMembre_Ex_mecaSolid(assemb_, lesMail_, lesRef_, vglobex_, algo_.pa, lesCourbes1D_,
                                                  lesFonctionsnD_))
      Arret("\n erreur dans l'algo, du a une erreur sur le calcul  des efforts externes: arret");
    vglobin_.Zero();
    if (!algo_.SecondMembreEnerg(lesMail_, assemb_, vglobin_))
      Arret(message_interne);
    residu = vglobex_;
    residu += vglobin_;
    // The conditions are imposed last and on the sum only. Imposed earlier, they would be
    // overwritten by the internal forces; vglobex_ and vglobin_ keep their values without
    // conditions.
    lesCondLim_->ImposeConLimtdt(lesMail_, lesRef_, residu, nb_, cas_combi_ddl_, algo_.vglob_stat);
  }
};

// vglobal serves as the residual of the search and is overwritten by the trials. sol must not be
// null, and it is scaled when a factor is accepted.
bool Algori::Line_search1(Vecteur& direction, double& puis_prec, Vecteur& res_prec, LesMaillages* lesMail,
                          Vecteur* sol, int& compteur, Vecteur& sauve_dep, Charge* charge, Vecteur& vglobex,
                          Assemblage& assemb, Vecteur& v_travail, LesCondLim* lesCondLim, Vecteur& vglobal,
                          LesReferences* lesRef, Vecteur& vglobin, Nb_assemb const& nb_casAssemb, int cas_combi_ddl,
                          LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD)
{
  Point_maillages point(*this, "Algori::Line_search1", lesMail, sauve_dep, charge, vglobex, assemb, v_travail,
                        lesCondLim, lesRef, vglobin, nb_casAssemb, cas_combi_ddl, lesCourbes1D, lesFonctionsnD);
  return Line_search_direction(point, direction, puis_prec, res_prec, *sol, compteur, vglobal);
}

// Runs the same search as Line_search1; only the name shown in the failure messages differs.
bool Algori::Line_search2(Vecteur& direction, double& puis_prec, Vecteur& res_prec, LesMaillages* lesMail,
                          Vecteur* sol, int& compteur, Vecteur& sauve_dep, Charge* charge, Vecteur& vglobex,
                          Assemblage& assemb, Vecteur& v_travail, LesCondLim* lesCondLim, Vecteur& vglobal,
                          LesReferences* lesRef, Vecteur& vglobin, Nb_assemb const& nb_casAssemb, int cas_combi_ddl,
                          LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD)
{
  Point_maillages point(*this, "Algori::Line_search2", lesMail, sauve_dep, charge, vglobex, assemb, v_travail,
                        lesCondLim, lesRef, vglobin, nb_casAssemb, cas_combi_ddl, lesCourbes1D, lesFonctionsnD);
  return Line_search_direction(point, direction, puis_prec, res_prec, *sol, compteur, vglobal);
}
