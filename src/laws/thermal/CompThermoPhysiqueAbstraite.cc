/*
 * Prepares at an integration point what a thermal law needs to compute its flux and the flux
 * variations, and handles parameters that are either a constant or a temperature curve.
 * Cal_implicit drives the point: metric, then temperatures and gradients, then
 * CalculGrandeurTravail, then Calcul_DfluxH_tdt, with results passed on through the point and the
 * metric. A parameter is a value plus a CourbeLoi, and a curve that is set takes precedence over
 * the value. Reading such a curve sets thermo_dependant, which Activ_donnees then uses to require
 * a temperature at the nodes. The crystallinity helpers replace or delete the law behind the
 * pointer they receive.
 */
#include "laws/thermal/CompThermoPhysiqueAbstraite.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "enums/Enum_crista.h"
#include "frame/ComptageCPU.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "laws/framework/VerifCoefLoi.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "kinematics/Deformation.h"
#include "laws/framework/CourbeLoi.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/thermal/CristaliniteAbstraite.h"
#include "nodes/Noeud.h"
#include "points/PtIntegThermiInterne.h"
#include "tensors/ordre2/TenseurHH.h"

CompThermoPhysiqueAbstraite::CompThermoPhysiqueAbstraite() = default;

CompThermoPhysiqueAbstraite::CompThermoPhysiqueAbstraite(Enum_comp id_compor, Enum_categorie_loi_comp id_categorie,
                                                         int dimension_loi)
  : LoiAbstraiteGeneral(id_compor, dimension_loi, id_categorie, SIG11)
{
}

CompThermoPhysiqueAbstraite::CompThermoPhysiqueAbstraite(const std::string& nom, Enum_categorie_loi_comp id_categorie,
                                                         int dimension_loi)
  : LoiAbstraiteGeneral(nom, dimension_loi, id_categorie, SIG11)
{
}

CompThermoPhysiqueAbstraite::CompThermoPhysiqueAbstraite(const CompThermoPhysiqueAbstraite& a)
  : LoiAbstraiteGeneral(a), thermo_dependant(a.thermo_dependant)
{
  if (a.saveResul_en_cours != nullptr)
  {
    // The copy gets its own clone of the results, so the two laws do not write to the same object.
    // save_copie keeps the ownership, because saveResul_en_cours is redirected at each computed
    // point.
    save_copie = a.saveResul_en_cours->Nevez_SaveResul();
    saveResul_en_cours = save_copie;
  }
}

// saveResul_en_cours is not deleted: it either equals save_copie or points to results handed in by
// the caller.
CompThermoPhysiqueAbstraite::~CompThermoPhysiqueAbstraite() { delete save_copie; }

void CompThermoPhysiqueAbstraite::Grandeur_particuliere(bool, List_io<TypeQuelconque>&, SaveResul*,
                                                        std::list<int>&)
{
}

void CompThermoPhysiqueAbstraite::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>&) const {}

// Computes g^ij a_i a_j, which needs covariant components with the contravariant metric. With one
// dimension, g^11 = 4 and a_1 = 3 it gives 36, the square of the physical component 6. A vector of
// dimension 0 gives 0.
double CompThermoPhysiqueAbstraite::Norme_carree(const CoordonneeB& aB, const TenseurHH& gijHH)
{
  const int dim = aB.Dimension();
  double n = 0.;
  for (int i = 1; i <= dim; ++i)
    for (int j = 1; j <= dim; ++j)
      n += gijHH(i, j) * aB(i) * aB(j);
  return n;
}

double CompThermoPhysiqueAbstraite::Inverse_pas_de_temps(double dt)
{
  // A zero or tiny step returns the finite value tresgrand instead of dividing, so a gradient that
  // did not change still gets a zero rate.
  if (std::fabs(dt) >= ConstMath::trespetit)
    return 1. / dt;
  if (dt < 0.)
    std::cout << "\n le pas de temps est négatif !! ";
  return ConstMath::tresgrand;
}

// ------------------------------------------------------------------ computation at a point

const Met_abstraite::Impli& CompThermoPhysiqueAbstraite::Cal_implicit(
    const double& pression_t, SaveResul* saveTP, const double& pression_tdt, Deformation& def, DdlElement& tab_ddl,
    PtIntegThermiInterne& ptIntegThermi, Tableau<CoordonneeB>& d_gradTB, Tableau<CoordonneeH>& d_fluxH,
    const ParaAlgoControle&, CompThermoPhysiqueAbstraite*, bool, EnergieThermi& energ, const EnergieThermi& energ_t,
    bool premier_calcul)
{
  // These two counters live until the method is left, by return or by exception. The time of the
  // metric, measured separately in the inner block, is therefore also within theirs.
  ComptageCPU cpu_point(ptIntegThermi.Tps_cpu_loi_comp());
  ComptageCPU cpu_loi(temps_cpu_loi);
  saveResul_en_cours = saveTP;
  // A pointer is used because the result is obtained inside the timed block but needed after it,
  // and a reference could not be bound later.
  const Met_abstraite::Impli* pex = nullptr;
  {
    ComptageCPU cpu_metrique(ptIntegThermi.TpsMetrique());
    pex = &def.Cal_implicit(premier_calcul, false);
  }
  const Met_abstraite::Impli& ex = *pex;
  // Needs the metric just computed, and must come before the flux, which receives the temperature
  // and gradients through ptIntegThermi.
  Cal_cinematique_thermique(premier_calcul, ptIntegThermi, d_gradTB, def, ex);
  CalculGrandeurTravail(ptIntegThermi, def, TEMPS_tdt);
  ThermoDonnee donnees_thermiques;
  try
  {
    Calcul_DfluxH_tdt(pression_t, ptIntegThermi, pression_tdt, tab_ddl, def, d_gradTB, d_fluxH, donnees_thermiques,
                      energ, energ_t, ex);
  }
  catch (ErrNonConvergence_loiDeComportement&)
  {
    // Passed on unchanged; without this handler the general one below would catch it as well.
    throw;
  }
  catch (...)
  {
    // Must be called inside the handler, where the current exception can still be rethrown. If it
    // returns, the exception is replaced by a non-convergence, so the caller has a single type to
    // handle for a failed point.
    RelanceSiSortie();
    throw ErrNonConvergence_loiDeComportement();
  }
  return ex;
}

void CompThermoPhysiqueAbstraite::Cal_cinematique_thermique(bool premier_calcul, PtIntegThermiInterne& ptIntegThermi,
                                                            Tableau<CoordonneeB>& d_gradTB, Deformation& def,
                                                            const Met_abstraite::Impli& ex)
{
  PtIntegThermiInterne& pt = ptIntegThermi;
  // The temperature at t is interpolated on the first computation only, and later calls rely on
  // the value kept in the point.
  if (premier_calcul)
    pt.Temperature_t() = def.DonneeInterpoleeScalaire(TEMP, TEMPS_t);
  temperature_courante = def.DonneeInterpoleeScalaire(TEMP, TEMPS_tdt);
  pt.Temperature() = temperature_courante;
  // gradients at t and t+dt; the work vector keeps its block from one point to the next
  CoordonneeB& gradTB = pt.GradTB();
  const int dim = gradTB.Dimension();
  // gradT_t is a member shared by successive points, so it is resized only when the dimension
  // changes. Dimension 0 goes through Libere instead of Change_dim.
  if (gradT_t.Dimension() != dim)
  {
    if (dim == 0)
      gradT_t.Libere();
    else
      gradT_t.Change_dim(dim);
  }
  // Interpolated again on each call, since the shared vector may still hold the gradient of
  // another point.
  def.GradDonneeInterpoleeScalaire(gradT_t, TEMP, TEMPS_t);
  def.GradDonneeInterpoleeScalaire(gradTB, TEMP, TEMPS_tdt);
  CoordonneeB& delta = pt.DeltaGradTB();
  CoordonneeB& dgrad = pt.DgradTB();
  const VariablesTemps* temps = ParaGlob::Variables_de_temps();
  // Without a time object the step counts as 0, which gives the tresgrand factor.
  const double unSurDeltat = Inverse_pas_de_temps(temps != nullptr ? temps->IncreTempsCourant() : 0.);
  for (int i = 1; i <= dim; ++i)
  {
    // For a component going from 10 to 12 over a step of 0.5, delta is 2 and the rate is 4.
    delta(i) = gradTB(i) - gradT_t(i);
    dgrad(i) = delta(i) * unSurDeltat;
  }
  // variations with the element's temperatures
  const int nb = d_gradTB.Taille();
  // The vectors must have the dimension of the gradient before the derivatives are written into
  // them.
  for (int k = 1; k <= nb; ++k)
    if (d_gradTB(k).Dimension() != dim) d_gradTB(k).Change_dim(dim);
  def.DerGradDonneeInterpoleeScalaire(d_gradTB, TEMP);
  const TenseurHH& gijHH = *ex.gijHH_tdt;
  // Both quantities use the metric at t+dt and are stored as Norme_carree returns them, with no
  // square root taken.
  pt.Norme_gradT() = Norme_carree(gradTB, gijHH);
  pt.Norme_DGradT() = Norme_carree(dgrad, gijHH);
}

void CompThermoPhysiqueAbstraite::Activ_donnees(Tableau<Noeud*>& noeuds)
{
  // The flag is set while the parameters are read, so this call has to come after the reading. A
  // law without temperature curves leaves the nodes untouched.
  if (!thermo_dependant)
    return;
  const int nb = noeuds.Taille();
  for (int i = 1; i <= nb; ++i)
  {
    KV_VERIF(noeuds(i)->Existe_ici(TEMP), "\n erreur: la variable temperature n'existe pas "
                                             << " il n'est pas possible d'utiliser une loi thermodependante "
                                             << " il manque sans doute des donnees !!! "
                                             << "\n CompThermoPhysiqueAbstraite::Activ_donnees(...");
    // The temperature is put in service after its existence at that node has been checked.
    noeuds(i)->Met_en_service(TEMP);
  }
}

// ------------------------------------------------------------------ parameters

bool CompThermoPhysiqueAbstraite::Lecture_parametre(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                    const TextesParametre& t, double& val, CourbeLoi& fct)
{
  // Ends in a throw, so the code below a call to it can rely on the keyword or value that was
  // tested.
  auto erreur = [entreePrinc](const char* tag) {
    entreePrinc->MessageBuffer(tag);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  };
  std::string mot;
  *(entreePrinc->flot_donnee) >> mot;
  if (mot != t.mot_cle)
  {
    std::cout << t.erreur_mot;
    erreur(t.tag_mot);
  }
  // The choice is made on the whole record without consuming it. The next word must then be the
  // keyword itself, so one found further along the line is refused.
  if (entreePrinc->ligne_filtree.find(t.mot_thermo) != std::string::npos)
  {
    // Not reset in the constant branch: a single parameter given by a curve is enough to make the
    // whole law depend on temperature.
    thermo_dependant = true;
    *(entreePrinc->flot_donnee) >> mot;
    if (mot != t.mot_thermo)
    {
      std::cout << t.erreur_thermo << " suivi du nom d'une courbe de charge ou de la courbe elle meme ";
      erreur(t.tag_thermo);
    }
    fct.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
    // The curve ends its record, so the next one is loaded here. In the constant branch the stream
    // stays just after the value, and the returned flag tells the caller which case applies.
    entreePrinc->NouvelleDonnee();
    return true;
  }
  // Read into a local variable so that val keeps its former value when the input is refused.
  double v = 0.;
  *(entreePrinc->flot_donnee) >> v;
  // a value missing or that is no number is taken as the keyword's error
  if (entreePrinc->flot_donnee->fail() || !std::isfinite(v))
  {
    std::cout << t.erreur_mot;
    erreur(t.tag_mot);
  }
  val = v;
  // Drops a curve from an earlier reading; otherwise the printing and the restart record would
  // still choose it over the value.
  fct.Change(nullptr);
  return false;
}

void CompThermoPhysiqueAbstraite::Ecrit_parametre(std::ostream& sort, int cas, const TextesParametre& t, double val,
                                                  const CourbeLoi& fct)
{
  // The label is followed by 1 and a curve, or by 0 and a value. Lit_parametre skips the label as
  // one word, so it must contain no blank.
  sort << t.label_reprise;
  if (fct)
  {
    sort << 1 << t.mot_fonction;
    LesCourbes1D::Ecriture_pour_base_info(sort, cas, fct.get());
  }
  else
    sort << 0 << " " << val << " ";
}

bool CompThermoPhysiqueAbstraite::Lit_parametre(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D, double& val,
                                                CourbeLoi& fct)
{
  std::string mot;
  // Starts at a value that is neither 0 nor 1, so it cannot pass for a valid indicator before it
  // is read.
  int drapeau = -1;
  ent >> mot >> drapeau;
  KV_VERIF(!ent.fail() && (drapeau == 0 || drapeau == 1),
           "\n erreur en lecture d'un parametre de loi thermo physique " << mot << " indicateur illisible "
                                                                          << "\n CompThermoPhysiqueAbstraite::Lit_parametre(...");
  if (drapeau == 1)
  {
    ent >> mot;
    // Relache gives up the curve held so far before Change installs the one returned by the
    // reader. thermo_dependant is not touched here; the returned true tells the caller that the
    // parameter is a curve.
    fct.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, fct.Relache()));
    return true;
  }
  double v = 0.;
  ent >> v;
  KV_VERIF(!ent.fail() && std::isfinite(v), "\n erreur en lecture d'un parametre de loi thermo physique valeur illisible "
                                                << "\n CompThermoPhysiqueAbstraite::Lit_parametre(...");
  // Assigned after the check, and the curve is emptied so that the constant is the form in force.
  val = v;
  fct.Change(nullptr);
  return false;
}

void CompThermoPhysiqueAbstraite::Affiche_parametre(const TextesParametre& t, double val, const CourbeLoi& fct)
{
  if (fct)
    std::cout << t.affiche_courbe1 << t.affiche_courbe2 << fct->NomCourbe();
  else
    std::cout << t.affiche_valeur << val;
}

// ------------------------------------------------------------------ crystallinity

void CompThermoPhysiqueAbstraite::Lecture_crista(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                 LesFonctions_nD& lesFonctionsnD, const char* fin, int& type_de_calcul,
                                                 CristaliniteAbstraite*& loi_crista)
{
  std::string mot;
  // the keyword may follow other words of its record
  do
  {
    *(entreePrinc->flot_donnee) >> mot;
  } while (!entreePrinc->flot_donnee->fail() && mot != "type_de_calcul_=");
  // The loop above also stops when the record runs out. The stream has then failed, this
  // extraction fails too, and the one test below covers a missing keyword as well as a missing
  // integer.
  int type = 0;
  *(entreePrinc->flot_donnee) >> type;
  if (entreePrinc->flot_donnee->fail())
  {
    std::cout << "\n erreur en lecture du type de calcul, on attendait type_de_calcul_= suivi d'un entier ";
    entreePrinc->MessageBuffer("** lecture de type_de_calcul_= **");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  type_de_calcul = type;
  if (type == 0)
  {
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {fin}, {}, "type_de_calcul_= 0");
    // Skips the records up to the one containing fin, which stays current for the caller. If fin
    // is already on this record, nothing is skipped.
    while (entreePrinc->ligne_filtree.find(fin) == std::string::npos)
      entreePrinc->NouvelleDonnee();
    return;
  }
  std::string label, nom;
  *(entreePrinc->flot_donnee) >> label >> nom;
  const Enum_crista genre = Id_nom_Enum_crista(nom.c_str());
  VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, label + " " + nom);
  // The new law is created before the old one is deleted, so an exception during the creation
  // leaves loi_crista pointing to a live object.
  CristaliniteAbstraite* nouvelle = CristaliniteAbstraite::New_Cristalinite(genre);
  delete loi_crista;
  loi_crista = nouvelle;
  // The data of the crystallinity law start on the record after its name, so that record must be
  // loaded before the law reads.
  entreePrinc->NouvelleDonnee();
  loi_crista->LectureDonneesLoiCrista(entreePrinc, lesCourbes1D, lesFonctionsnD, Id_comport());
}

void CompThermoPhysiqueAbstraite::Ecrit_crista(std::ostream& sort, int cas, bool prepa_sortie_post,
                                               int type_de_calcul, const CristaliniteAbstraite* loi_crista)
{
  sort << "\n prepa_sortie_post= " << (prepa_sortie_post ? 1 : 0) << " "
       << "\n type_de_calcul= " << type_de_calcul;
  // Lit_crista expects id_crista= whenever the type is not 0, so a nonzero type has to come with a
  // law for the record to be read back.
  if (type_de_calcul != 0 && loi_crista != nullptr)
  {
    sort << " id_crista= " << Nom_Enum_crista(loi_crista->Type_Crista()) << " ";
    loi_crista->Ecriture_don_base_info(sort, cas);
  }
}

void CompThermoPhysiqueAbstraite::Lit_crista(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D,
                                             LesFonctions_nD& lesFonctionsnD, bool& prepa_sortie_post,
                                             int& type_de_calcul, CristaliniteAbstraite*& loi_crista)
{
  std::string mot;
  int prepa = -1, type = 0;
  ent >> mot >> prepa >> mot >> type;
  // Checked before the outputs are assigned, so an unreadable record does not alter the caller's
  // flag or type.
  KV_VERIF(!ent.fail() && (prepa == 0 || prepa == 1),
           "\n erreur en lecture de prepa_sortie_post= ou de type_de_calcul= , valeurs illisibles "
               << "\n CompThermoPhysiqueAbstraite::Lit_crista(...");
  prepa_sortie_post = (prepa == 1);
  type_de_calcul = type;
  if (type == 0)
  {
    // Type 0 means that no law follows in the record. Deleting a null pointer does nothing, so a
    // law that had none needs no special case.
    delete loi_crista;
    loi_crista = nullptr;
    return;
  }
  std::string nom;
  ent >> mot >> nom;
  const Enum_crista genre = Id_nom_Enum_crista(nom.c_str());
  // A law of the same kind is kept and reads its data again; another kind, or none, calls for a
  // new object.
  if (loi_crista == nullptr || loi_crista->Type_Crista() != genre)
  {
    CristaliniteAbstraite* nouvelle = CristaliniteAbstraite::New_Cristalinite(genre);
    delete loi_crista;
    loi_crista = nouvelle;
  }
  // Reads what Ecriture_don_base_info wrote after the name, so cas must be the one used for
  // writing.
  loi_crista->Lecture_don_base_info(ent, cas, lesCourbes1D, lesFonctionsnD);
}
